#pragma once
// pliComAction_LaunchSkill: makes the subject or the target launch a skill, by name or by
// purpose.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"
#include "Play/PlayLibrary/Skills/pliLibESkillPurpose.h"

namespace ZendelGame
{
#define pliComAction_LaunchSkill_FIELDS(F)                                                                             \
    F(4, skillName, zdLibString, Optional)                                                                             \
    F(8, purpose, zdLibEnum<pliLibESkillPurpose>, Optional, pliLibESkillPurpose_NONE)                                  \
    F(12, onSelf, zdLibBool, Optional)                                                                                 \
    F(16, onTarget, zdLibBool, Optional)
ZD_LIB_DERIVED_TYPE(pliComAction_LaunchSkill, pliCommandActionLibItem, 20);
struct pliComAction_LaunchSkill : pliComAction_LaunchSkill_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;
    // The launch flags of a skill a script asks for.
    static constexpr int32_t kLaunchFlags = 64;

    // The chosen actor (the subject with onSelf, the target with onTarget;
    // exactly one) launches the named skill or its skill of the purpose
    // (exactly one) at the other party, as a script (flags 64). True once
    // the launch was asked for, whether the skill started or not.
    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
