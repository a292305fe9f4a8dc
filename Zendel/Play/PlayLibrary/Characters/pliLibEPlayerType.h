#pragma once
// pliLibEPlayerType: the index of a player character in the game state's list;
// NONE (listed first) names no character. An unknown name reads as NONE.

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
    {"PLA3", pliLibEPlayerType_PLA3}, {"PLA4", pliLibEPlayerType_PLA4}, {nullptr, 2147483647},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEPlayerType)
{
    return pliLibEPlayerTypeEnumDict;
}
} // namespace ZendelGame
