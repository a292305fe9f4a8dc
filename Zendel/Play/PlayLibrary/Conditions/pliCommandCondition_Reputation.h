#pragma once
// pliCommandCondition_Reputation: whether the reputation `groupName` (0 when it has no entry) lies within [`min`,
// `max`]. Needs the world's GameState and its reputation controller.

#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"

namespace ZendelGame
{
#define pliCommandCondition_Reputation_FIELDS(F)                                                                       \
    F(12, groupName, zdLibString, Required)                                                                            \
    F(16, min, zdLibFloat, Optional, -3.4028235e38f) F(20, max, zdLibFloat, Optional, 3.4028235e38f)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Reputation, pliCommandCondition, 24);
struct pliCommandCondition_Reputation : pliCommandCondition_Reputation_Base
{
    // Cache-key mode of the check (see pliConditionContext::getCacheKey).
    static constexpr int32_t kCacheKeyMode = 0;
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's test, without the cache frame.
    static bool test(const pliCommandCondition_Reputation& condition, const pliConditionContext& context,
                     pliConditionCache* cache);
};
} // namespace ZendelGame
