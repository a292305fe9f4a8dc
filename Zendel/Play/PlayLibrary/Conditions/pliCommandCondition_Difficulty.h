#pragma once
// pliCommandCondition_Difficulty: whether `value` is the current difficulty. Needs the world's GameState.

#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"
#include "Play/PlayLibrary/General/pliLibEDifficulty.h"

namespace ZendelGame
{
#define pliCommandCondition_Difficulty_FIELDS(F)                                                                       \
    F(12, value, zdLibEnum<pliLibEDifficulty>, Required, pliLibEDifficulty_EASY)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Difficulty, pliCommandCondition, 16);
struct pliCommandCondition_Difficulty : pliCommandCondition_Difficulty_Base
{
    // Cache-key mode of the check (see pliConditionContext::getCacheKey).
    static constexpr int32_t kCacheKeyMode = 0;
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's test, without the cache frame.
    static bool test(const pliCommandCondition_Difficulty& condition, const pliConditionContext& context,
                     pliConditionCache* cache);
};
} // namespace ZendelGame
