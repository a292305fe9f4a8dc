#pragma once
// pliCommandCondition_Quest_State: whether an element of the player's quest log (quest, way or step, by name) is in
// a state; the test-only states NOT_INACTIVE to NOT_FAIL hold when it is not in INACTIVE to FAIL. A name the log
// does not hold reads INACTIVE, a null name NONE. Needs the world's GameState.

#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"
#include "Play/PlayLibrary/Quests/pliLibEQuestState.h"

namespace ZendelGame
{
#define pliCommandCondition_Quest_State_FIELDS(F)                                                                      \
    F(12, quest, zdLibString, Required) F(16, state, zdLibEnum<pliLibEQuestState>, Required, pliLibEQuestState_NONE)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Quest_State, pliCommandCondition, 20);
struct pliCommandCondition_Quest_State : pliCommandCondition_Quest_State_Base
{
    // Cache-key mode of the check (see pliConditionContext::getCacheKey).
    static constexpr int32_t kCacheKeyMode = 1;
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's test, without the cache frame.
    static bool test(const pliCommandCondition_Quest_State& condition, const pliConditionContext& context,
                     pliConditionCache* cache);
};
} // namespace ZendelGame
