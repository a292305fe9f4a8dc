#pragma once
// pliCommandCondition_MinDifficulty: whether `value` is the minimum difficulty recorded (an equality test, not a
// bound). Needs the world's GameState.

#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"
#include "Play/PlayLibrary/General/pliLibEDifficulty.h"

namespace ZendelGame
{
#define pliCommandCondition_MinDifficulty_FIELDS(F)                                                                    \
    F(12, value, zdLibEnum<pliLibEDifficulty>, Required, pliLibEDifficulty_EASY)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_MinDifficulty, pliCommandCondition, 16);
struct pliCommandCondition_MinDifficulty : pliCommandCondition_MinDifficulty_Base
{
    // Cache-key mode of the check (see pliConditionContext::getCacheKey).
    static constexpr int32_t kCacheKeyMode = 0;
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's test, without the cache frame.
    static bool test(const pliCommandCondition_MinDifficulty& condition, const pliConditionContext& context,
                     pliConditionCache* cache);
};
} // namespace ZendelGame
