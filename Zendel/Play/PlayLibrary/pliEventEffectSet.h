#pragma once
// pliEventEffectSet: an effect set launched when an event of its kind
// happens to its owner (a game actor, an effect controller or an equipment
// item). Stored as 60-byte records one after another.

#include "Play/PlayLibrary/pliEffectSet.h"

namespace ZendelGame
{
enum pliLibEEffectEventType : int32_t
{
    pliLibEEffectEventType_PASSIVE = 0,
    pliLibEEffectEventType_STANCE = 1,
    pliLibEEffectEventType_LIFE_ON_MAX = 2,
    pliLibEEffectEventType_LIFE_ON_MIN = 3,
    pliLibEEffectEventType_CONCENTRATION_ON_MAX = 4,
    pliLibEEffectEventType_CONCENTRATION_ON_MIN = 5,
    pliLibEEffectEventType_RAGE_ON_MAX = 6,
    pliLibEEffectEventType_RAGE_ON_MIN = 7,
    pliLibEEffectEventType_IMPACT_DONE = 8,
    pliLibEEffectEventType_IMPACT_RECEIVED = 9,
    pliLibEEffectEventType_PLAYER_LEVEL_UP = 10,
};

// clang-format off
#define pliEventEffectSet_FIELDS(F) F(56, eventType, zdLibEnum<pliLibEEffectEventType>, Required)
ZD_LIB_DERIVED_TYPE(pliEventEffectSet, pliEffectSet, 60)
};
// clang-format on
} // namespace ZendelGame
