#pragma once
// pliLibEMovementRepulsionPowerType: how hard a character running a skill
// pushes the characters it runs into.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEMovementRepulsionPowerType : int32_t
{
    pliLibEMovementRepulsionPowerType_WEAK = 0,
    pliLibEMovementRepulsionPowerType_NORMAL = 1,
    pliLibEMovementRepulsionPowerType_STRONG = 2,
};

// An unknown name reads as NORMAL.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEMovementRepulsionPowerTypeEnumDict[] = {
    {"WEAK", pliLibEMovementRepulsionPowerType_WEAK},
    {"NORMAL", pliLibEMovementRepulsionPowerType_NORMAL},
    {"STRONG", pliLibEMovementRepulsionPowerType_STRONG},
    {nullptr, pliLibEMovementRepulsionPowerType_NORMAL},
};
} // namespace ZendelGame
