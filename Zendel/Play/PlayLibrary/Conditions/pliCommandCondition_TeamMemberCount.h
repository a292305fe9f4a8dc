#pragma once
// pliCommandCondition_TeamMemberCount: whether the party holds exactly `count` companions. Needs the world's
// GameState.

#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"

namespace ZendelGame
{
#define pliCommandCondition_TeamMemberCount_FIELDS(F) F(12, count, zdLibInt, Required, 0)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_TeamMemberCount, pliCommandCondition, 16);
struct pliCommandCondition_TeamMemberCount : pliCommandCondition_TeamMemberCount_Base
{
    // Cache-key mode of the check (see pliConditionContext::getCacheKey).
    static constexpr int32_t kCacheKeyMode = 0;
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's test, without the cache frame.
    static bool test(const pliCommandCondition_TeamMemberCount& condition, const pliConditionContext& context,
                     pliConditionCache* cache);
};
} // namespace ZendelGame
