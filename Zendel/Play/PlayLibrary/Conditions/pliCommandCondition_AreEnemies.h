#pragma once
// pliCommandCondition_AreEnemies: whether the subject is hostile to the target (pgmFightManager::isHostile). False
// without either.

#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"

namespace ZendelGame
{
#define pliCommandCondition_AreEnemies_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_AreEnemies, pliCommandCondition, 12);
struct pliCommandCondition_AreEnemies : pliCommandCondition_AreEnemies_Base
{
    // Cache-key mode of the check (see pliConditionContext::getCacheKey).
    static constexpr int32_t kCacheKeyMode = 0;
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's test, without the cache frame.
    static bool test(const pliCommandCondition_AreEnemies& condition, const pliConditionContext& context,
                     pliConditionCache* cache);
};
} // namespace ZendelGame
