#pragma once
// pliBodyConstraints: a character's body definition and the restrictions that
// apply to it in each body-constraints mode.

#include "Play/PlayLibrary/Bodies/pliBodyDefinitionBase.h"
#include "Play/PlayLibrary/Bodies/pliBodyRestrictionByMode.h"

namespace ZendelGame
{
#define pliBodyConstraints_FIELDS(F)                                                                                   \
    F(0, bodyDefinition, zdLibSubElementDerived<pliBodyDefinitionBase>)                                                \
    F(4, restrictionSet, zdLibArray<pliBodyRestrictionByMode>)
ZD_LIB_PLAIN_TYPE(pliBodyConstraints, 12);
struct pliBodyConstraints : pliBodyConstraints_Base
{
};
} // namespace ZendelGame
