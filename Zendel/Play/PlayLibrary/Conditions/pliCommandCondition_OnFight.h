#pragma once
// pliCommandCondition_OnFight: whether the sides `targets` are engaged in the running fight: all of them (ALL) or at
// least one (any other validation type). False without fight manager or without the world's GameState.

#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"
#include "Play/PlayLibrary/Conditions/pliLibEConditionValidationType.h"
#include "Play/PlayLibrary/Fights/pliLibEFightTargets.h"

namespace ZendelGame
{
#define pliCommandCondition_OnFight_FIELDS(F)                                                                          \
    F(12, targets, zdLibEnum<pliLibEFightTargets>, Optional, pliLibEFightTargets_PLAYER_AND_COMPANIONS)                \
    F(16, validationType, zdLibEnum<pliLibEConditionValidationType>, Optional,                                         \
      pliLibEConditionValidationType_AT_LEAST_ONE)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_OnFight, pliCommandCondition, 20);
struct pliCommandCondition_OnFight : pliCommandCondition_OnFight_Base
{
    // Cache-key mode of the check (see pliConditionContext::getCacheKey).
    static constexpr int32_t kCacheKeyMode = 2;
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's test, without the cache frame.
    static bool test(const pliCommandCondition_OnFight& condition, const pliConditionContext& context,
                     pliConditionCache* cache);
};
} // namespace ZendelGame
