#pragma once
// pliBodyBoneSiteDefinitionConstraints: the yaw and pitch limits of a bone
// site of a body definition. Both axes are always present (embedded).

#include "Play/PlayLibrary/Bodies/pliBoneSiteAxisConstraints.h"

namespace ZendelGame
{
#define pliBodyBoneSiteDefinitionConstraints_FIELDS(F)                                                                 \
    F(0, yaw, zdLibSubElement<pliBoneSiteAxisConstraints>)                                                             \
    F(20, pitch, zdLibSubElement<pliBoneSiteAxisConstraints>)
ZD_LIB_PLAIN_TYPE(pliBodyBoneSiteDefinitionConstraints, 40);
struct pliBodyBoneSiteDefinitionConstraints : pliBodyBoneSiteDefinitionConstraints_Base
{
};
} // namespace ZendelGame
