#pragma once
// pliCommandCondition_ControlledPlayer: whether the controlled character is the player character at index `type`
// (NONE never holds).

#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"
#include "Play/PlayLibrary/Characters/pliLibEPlayerType.h"

namespace ZendelGame
{
#define pliCommandCondition_ControlledPlayer_FIELDS(F)                                                                 \
    F(12, type, zdLibEnum<pliLibEPlayerType>, Required, pliLibEPlayerType_PLA1)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_ControlledPlayer, pliCommandCondition, 16);
struct pliCommandCondition_ControlledPlayer : pliCommandCondition_ControlledPlayer_Base
{
    // Cache-key mode of the check (see pliConditionContext::getCacheKey).
    static constexpr int32_t kCacheKeyMode = 0;
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's test, without the cache frame.
    static bool test(const pliCommandCondition_ControlledPlayer& condition, const pliConditionContext& context,
                     pliConditionCache* cache);
};
} // namespace ZendelGame
