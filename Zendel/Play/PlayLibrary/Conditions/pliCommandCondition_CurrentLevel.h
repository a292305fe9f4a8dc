#pragma once
// pliCommandCondition_CurrentLevel: whether the world's level is `value`: its file name exactly, or its file name
// without folders and extension. Case-sensitive.

#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"

namespace ZendelGame
{
#define pliCommandCondition_CurrentLevel_FIELDS(F) F(12, value, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_CurrentLevel, pliCommandCondition, 16);
struct pliCommandCondition_CurrentLevel : pliCommandCondition_CurrentLevel_Base
{
    // Cache-key mode of the check (see pliConditionContext::getCacheKey).
    static constexpr int32_t kCacheKeyMode = 0;
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's test, without the cache frame.
    static bool test(const pliCommandCondition_CurrentLevel& condition, const pliConditionContext& context,
                     pliConditionCache* cache);
};
} // namespace ZendelGame
