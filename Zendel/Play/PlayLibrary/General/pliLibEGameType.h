#pragma once
// pliLibEGameType: what the game is doing now (the game state's game type). An
// unknown name reads as EXPLORE.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEGameType : int32_t
{
    pliLibEGameType_NOT_INITIALIZED = 0,
    pliLibEGameType_EXPLORE = 1,
    pliLibEGameType_WALKOVER = 2,
    pliLibEGameType_FIGHT = 3,
    pliLibEGameType_CUTSCENE = 4,
    pliLibEGameType_MENU = 5,
};

inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEGameTypeEnumDict[] = {
    {"NOT_INITIALIZED", pliLibEGameType_NOT_INITIALIZED},
    {"EXPLORE", pliLibEGameType_EXPLORE},
    {"WALKOVER", pliLibEGameType_WALKOVER},
    {"FIGHT", pliLibEGameType_FIGHT},
    {"CUTSCENE", pliLibEGameType_CUTSCENE},
    {"MENU", pliLibEGameType_MENU},
    {nullptr, 1},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEGameType) { return pliLibEGameTypeEnumDict; }
} // namespace ZendelGame
