#pragma once
// pliCommandCondition_ItemCount: how many of the item `itemId` (not upgraded) the GameState's inventory holds (-1
// for an unlimited supply): exactly `value` when it is not -1, else within [`min`, `max`] (-1: no bound).

#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"

namespace ZendelGame
{
#define pliCommandCondition_ItemCount_FIELDS(F)                                                                        \
    F(12, itemId, zdLibString, Required)                                                                               \
    F(16, value, zdLibInt, Optional, -1) F(20, min, zdLibInt, Optional, -1) F(24, max, zdLibInt, Optional, -1)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_ItemCount, pliCommandCondition, 28);
struct pliCommandCondition_ItemCount : pliCommandCondition_ItemCount_Base
{
    // Cache-key mode of the check (see pliConditionContext::getCacheKey).
    static constexpr int32_t kCacheKeyMode = 0;
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's test, without the cache frame.
    static bool test(const pliCommandCondition_ItemCount& condition, const pliConditionContext& context,
                     pliConditionCache* cache);
};
} // namespace ZendelGame
