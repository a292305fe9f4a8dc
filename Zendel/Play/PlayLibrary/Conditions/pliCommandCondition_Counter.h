#pragma once
// pliCommandCondition_Counter: whether a quest step's counter reached `count`. The quest log passes the counter's
// value as the context's first integer parameter (0 without one); the comparison is unsigned. `name`, `incOnEvent`
// and `decOnEvent` tell the quest log which counter it is and which events move it.

#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"

namespace ZendelGame
{
#define pliCommandCondition_Counter_FIELDS(F)                                                                          \
    F(12, name, zdLibString, Required)                                                                                 \
    F(16, incOnEvent, zdLibString, Optional, "")                                                                       \
    F(20, decOnEvent, zdLibString, Optional, "") F(24, count, zdLibUnsignedInt, Required, 0)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Counter, pliCommandCondition, 28);
struct pliCommandCondition_Counter : pliCommandCondition_Counter_Base
{
    // Cache-key mode of the check (see pliConditionContext::getCacheKey).
    static constexpr int32_t kCacheKeyMode = 0;
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's test, without the cache frame.
    static bool test(const pliCommandCondition_Counter& condition, const pliConditionContext& context,
                     pliConditionCache* cache);
};
} // namespace ZendelGame
