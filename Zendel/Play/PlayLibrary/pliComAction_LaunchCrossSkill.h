#pragma once
// pliComAction_LaunchCrossSkill: launches the crossing skill of a cross object in one direction.

#include "Play/PlayLibrary/pliCommandActionLibItem.h"
#include "Play/PlayLibrary/pliLibECrossObjectWay.h"

namespace ZendelGame
{
#define pliComAction_LaunchCrossSkill_FIELDS(F)                                                                        \
    F(4, skillName, zdLibString, Optional)                                                                             \
    F(8, onSelf, zdLibBool, Optional)                                                                                  \
    F(12, onTarget, zdLibBool, Optional)                                                                               \
    F(16, way, zdLibEnum<pliLibECrossObjectWay>, Required, pliLibECrossObjectWay_IN)
ZD_LIB_DERIVED_TYPE(pliComAction_LaunchCrossSkill, pliCommandActionLibItem, 20);
struct pliComAction_LaunchCrossSkill : pliComAction_LaunchCrossSkill_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;
};
} // namespace ZendelGame
