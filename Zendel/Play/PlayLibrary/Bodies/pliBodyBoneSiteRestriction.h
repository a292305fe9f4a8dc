#pragma once
// pliBodyBoneSiteRestriction: the limits a restriction sets on the bone site
// of the body definition whose name matches "name"; the body code ignores an
// entry that matches no site.

#include "Play/PlayLibrary/Bodies/pliBodyBoneSiteRestrictionConstraints.h"

namespace ZendelGame
{
#define pliBodyBoneSiteRestriction_FIELDS(F)                                                                           \
    F(0, name, zdLibString, Required)                                                                                  \
    F(4, constraints, zdLibSubElement<pliBodyBoneSiteRestrictionConstraints>)
ZD_LIB_PLAIN_TYPE(pliBodyBoneSiteRestriction, 12);
struct pliBodyBoneSiteRestriction : pliBodyBoneSiteRestriction_Base
{
};
} // namespace ZendelGame
