#pragma once
// pliCommandCondition_Never: never holds.

#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"

namespace ZendelGame
{
#define pliCommandCondition_Never_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Never, pliCommandCondition, 12);
struct pliCommandCondition_Never : pliCommandCondition_Never_Base
{
    // Cache-key mode of the check (see pliConditionContext::getCacheKey).
    static constexpr int32_t kCacheKeyMode = 0;
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's test, without the cache frame.
    static bool test(const pliCommandCondition_Never& condition, const pliConditionContext& context,
                     pliConditionCache* cache);
};
} // namespace ZendelGame
