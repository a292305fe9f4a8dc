#pragma once
// pliComAction_LaunchCrossSkill: launches the crossing skill of a cross object in one direction.
// The skill finds the way to cross among its launch context's parameters.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"
#include "Play/PlayLibrary/World/pliLibECrossObjectWay.h"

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
    static constexpr int32_t kLaunchFlags = 64;
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    // The subject must be the cross object. Exactly one of onSelf (the cross
    // object launches at the target) and onTarget (the target launches at
    // the cross object) names the launcher; the skill `skillName` is
    // launched by name with the object's way `way` as the context's crossing
    // way. The launch's answer; false for a missing launcher, name or skill
    // controller.
    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
