#pragma once
// pliCommandCondition_DialogChildNodeIsAccessible: outside a dialogue (the subject is not a dialogue player) it
// holds; inside one, whether a child of the dialogue node named by the context's first text parameter is accessible.

#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"

namespace ZendelGame
{
#define pliCommandCondition_DialogChildNodeIsAccessible_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_DialogChildNodeIsAccessible, pliCommandCondition, 12);
struct pliCommandCondition_DialogChildNodeIsAccessible : pliCommandCondition_DialogChildNodeIsAccessible_Base
{
    // Cache-key mode of the check (see pliConditionContext::getCacheKey).
    static constexpr int32_t kCacheKeyMode = 0;
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's test, without the cache frame.
    static bool test(const pliCommandCondition_DialogChildNodeIsAccessible& condition,
                     const pliConditionContext& context, pliConditionCache* cache);
};
} // namespace ZendelGame
