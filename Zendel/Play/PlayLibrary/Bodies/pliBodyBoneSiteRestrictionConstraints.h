#pragma once
// pliBodyBoneSiteRestrictionConstraints: the narrower limits a restriction
// sets on a bone site. Unlike a definition's constraints, a restriction names
// only the axes it changes: an absent axis keeps the definition's limits.

#include "Play/PlayLibrary/Bodies/pliBoneSiteAxisConstraints.h"

namespace ZendelGame
{
#define pliBodyBoneSiteRestrictionConstraints_FIELDS(F)                                                                \
    F(0, yaw, zdLibSubElementPtr<pliBoneSiteAxisConstraints>)                                                          \
    F(4, pitch, zdLibSubElementPtr<pliBoneSiteAxisConstraints>)
ZD_LIB_PLAIN_TYPE(pliBodyBoneSiteRestrictionConstraints, 8);
struct pliBodyBoneSiteRestrictionConstraints : pliBodyBoneSiteRestrictionConstraints_Base
{
};
} // namespace ZendelGame
