#pragma once
// pliEAnimationMode: how an action's animations run: once, endlessly holding
// the last frame, or looping (a signed 32-bit value in the data libraries).

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliEAnimationMode : int32_t
{
    pliEAnimationMode_NORMAL = 0,
    pliEAnimationMode_ENDLESS = 1,
    pliEAnimationMode_LOOP = 2,
};

// An unknown name reads as NORMAL.
inline constexpr CommonCore::zdEnumDictionaryEntry pliEAnimationModeEnumDict[] = {
    {"NORMAL", pliEAnimationMode_NORMAL},
    {"ENDLESS", pliEAnimationMode_ENDLESS},
    {"LOOP", pliEAnimationMode_LOOP},
    {nullptr, pliEAnimationMode_NORMAL},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliEAnimationMode)
{
    return pliEAnimationModeEnumDict;
}
} // namespace ZendelGame
