#pragma once
// pliCommandCondition_GameType: whether `value` is the game state's game type. Needs the world's GameState.

#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"
#include "Play/PlayLibrary/General/pliLibEGameType.h"

namespace ZendelGame
{
#define pliCommandCondition_GameType_FIELDS(F)                                                                         \
    F(12, value, zdLibEnum<pliLibEGameType>, Required, pliLibEGameType_NOT_INITIALIZED)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_GameType, pliCommandCondition, 16);
struct pliCommandCondition_GameType : pliCommandCondition_GameType_Base
{
    // Cache-key mode of the check (see pliConditionContext::getCacheKey).
    static constexpr int32_t kCacheKeyMode = 0;
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's test, without the cache frame.
    static bool test(const pliCommandCondition_GameType& condition, const pliConditionContext& context,
                     pliConditionCache* cache);
};
} // namespace ZendelGame
