#pragma once
// pliLibEPlayerType: the player types that own things (items, player
// definitions). NONE is the largest 32-bit signed value, not -1, so that it
// sorts after every player type.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEPlayerType : int32_t
{
    pliLibEPlayerType_NONE = 2147483647,
    pliLibEPlayerType_PLA1 = 0,
    pliLibEPlayerType_PLA2 = 1,
    pliLibEPlayerType_PLA3 = 2,
    pliLibEPlayerType_PLA4 = 3,
};

inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEPlayerTypeEnumDict[] = {
    {"NONE", pliLibEPlayerType_NONE}, {"PLA1", pliLibEPlayerType_PLA1}, {"PLA2", pliLibEPlayerType_PLA2},
    {"PLA3", pliLibEPlayerType_PLA3}, {"PLA4", pliLibEPlayerType_PLA4}, {nullptr, pliLibEPlayerType_NONE},
};
} // namespace ZendelGame
