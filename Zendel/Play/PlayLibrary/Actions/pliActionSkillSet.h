#pragma once
// pliActionSkillSet: one action a skill may play (id_action in the action
// library) and when: at which step of the skill (index -1: any), after which
// attack result, within which distance of the target, with the squad alerted
// or fighting, with or without a target, and under a condition set. priority,
// cast and canBeCanceled apply when the action is played.

#include "Common/CommonCore/zdLibDeclare.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAction.h"
#include "Play/PlayLibrary/Fights/pliLibEAttackResultType.h"
#include "Play/PlayLibrary/General/pliLibEBoolean.h"

namespace ZendelGame
{
#define pliActionSkillSet_FIELDS(F)                                                                                    \
    F(0, id_action, zdLibString, Required)                                                                             \
    F(4, priority, zdLibEnum<pliLibEActionAnimationPriority>, Optional, pliLibEActionAnimationPriority_NONE)           \
    F(8, cast, zdLibFloat, Optional, 0.0f)                                                                             \
    F(12, attackResult, zdLibEnum<pliLibEAttackResultType>, Optional, pliLibEAttackResultType_ANY)                     \
    F(16, attackResultValue, zdLibBool, Optional, true)                                                                \
    F(20, attackCritical, zdLibEnum<pliLibEBoolean>, Optional, pliLibEBoolean_ANY)                                     \
    F(24, squadAlerted, zdLibEnum<pliLibEBoolean>, Optional, pliLibEBoolean_ANY)                                       \
    F(28, squadInFight, zdLibEnum<pliLibEBoolean>, Optional, pliLibEBoolean_ANY)                                       \
    F(32, minDist, zdLibFloat, Optional, -1.0f)                                                                        \
    F(36, maxDist, zdLibFloat, Optional, -1.0f)                                                                        \
    F(40, index, zdLibInt, Optional, -1)                                                                               \
    F(44, canBeCanceled, zdLibBool, Optional, true)                                                                    \
    F(48, targetRequired, zdLibBool, Optional, true)                                                                   \
    F(52, conditionSet, zdLibSubElementPtr<pliCommandCondition_Set>)
ZD_LIB_PLAIN_TYPE(pliActionSkillSet, 56);
struct pliActionSkillSet : pliActionSkillSet_Base
{
};
} // namespace ZendelGame
