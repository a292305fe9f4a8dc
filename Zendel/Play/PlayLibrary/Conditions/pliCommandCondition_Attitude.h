#pragma once
// pliCommandCondition_Attitude: whether the dominant attitude of the character `charName` towards the player is
// `type` (a character without attitudes is NEUTRAL). Needs the world's GameState and its reputation controller.

#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"
#include "Play/PlayLibrary/Fights/pliLibEAttitudeType.h"

namespace ZendelGame
{
#define pliCommandCondition_Attitude_FIELDS(F)                                                                         \
    F(12, charName, zdLibString, Required)                                                                             \
    F(16, type, zdLibEnum<pliLibEAttitudeType>, Required, pliLibEAttitudeType_NEUTRAL)
ZD_LIB_DERIVED_TYPE(pliCommandCondition_Attitude, pliCommandCondition, 20);
struct pliCommandCondition_Attitude : pliCommandCondition_Attitude_Base
{
    // Cache-key mode of the check (see pliConditionContext::getCacheKey).
    static constexpr int32_t kCacheKeyMode = 0;
    // The kind's record, listed by pliCommandConditionDefinition.
    static pliCommandConditionDefinition s_definition;

    // The kind's test, without the cache frame.
    static bool test(const pliCommandCondition_Attitude& condition, const pliConditionContext& context,
                     pliConditionCache* cache);
};
} // namespace ZendelGame
