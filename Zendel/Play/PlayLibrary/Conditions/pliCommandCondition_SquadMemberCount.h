#pragma once
// pliCommandCondition_SquadMemberCount: whether the number of living (or, with `countDeadMembers`, dead) members of
// the subject's squad lies within [`count_min`, `count_max`] (-1: no bound). Both bounds -1 never hold, nor does a
// subject outside a squad.

#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"

namespace ZendelGame
{
#define pliCommandCondition_SquadMemberCount_FIELDS(F)                                                                 \
    F(12, count_min, zdLibInt, Optional, -1)                                                                           \
    F(16, count_max, zdLibInt, Optional, -1) F(20, countDeadMembers, zdLibBool, Optional, false)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_SquadMemberCount, pliCommandCondition, 24);
struct pliCommandCondition_SquadMemberCount : pliCommandCondition_SquadMemberCount_Base
{
    // Cache-key mode of the check (see pliConditionContext::getCacheKey).
    static constexpr int32_t kCacheKeyMode = 0;
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's test, without the cache frame.
    static bool test(const pliCommandCondition_SquadMemberCount& condition, const pliConditionContext& context,
                     pliConditionCache* cache);
};
} // namespace ZendelGame
