#pragma once
// pliCommandCondition_AttackResult: whether the attack that launched the context's effect (its first object
// parameter that is an effect) ended as `value` (see pgmMatchAttackResultType) with the target reacting by
// `targetReactionType` (NONE: any reaction). False without subject or effect.

#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"
#include "Play/PlayLibrary/Actions/pliLibEActionType.h"
#include "Play/PlayLibrary/Fights/pliLibEAttackResultType.h"

namespace ZendelGame
{
#define pliCommandCondition_AttackResult_FIELDS(F)                                                                     \
    F(12, value, zdLibEnum<pliLibEAttackResultType>, Required, pliLibEAttackResultType_NONE)                           \
    F(16, targetReactionType, zdLibEnum<pliLibEActionType>, Optional, pliLibEActionType_NONE)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_AttackResult, pliCommandCondition, 20);
struct pliCommandCondition_AttackResult : pliCommandCondition_AttackResult_Base
{
    // Cache-key mode of the check (see pliConditionContext::getCacheKey).
    static constexpr int32_t kCacheKeyMode = 0;
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's test, without the cache frame.
    static bool test(const pliCommandCondition_AttackResult& condition, const pliConditionContext& context,
                     pliConditionCache* cache);
};
} // namespace ZendelGame
