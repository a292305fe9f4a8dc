#pragma once
// pliCommandCondition_RandomChance: holds with the chance `value` (0 to 1): a new draw in [0, 1] at every test is
// compared with it. False without subject.

#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"

namespace ZendelGame
{
#define pliCommandCondition_RandomChance_FIELDS(F) F(12, value, zdLibFloat, Required, 0.0f)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_RandomChance, pliCommandCondition, 16);
struct pliCommandCondition_RandomChance : pliCommandCondition_RandomChance_Base
{
    // Cache-key mode of the check (see pliConditionContext::getCacheKey).
    static constexpr int32_t kCacheKeyMode = 0;
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's test, without the cache frame.
    static bool test(const pliCommandCondition_RandomChance& condition, const pliConditionContext& context,
                     pliConditionCache* cache);
};
} // namespace ZendelGame
