#pragma once
// pliLibEDifficulty: the difficulty of the game. An unknown name reads as
// NORMAL.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEDifficulty : int32_t
{
    pliLibEDifficulty_EASY = 0,
    pliLibEDifficulty_NORMAL = 1,
    pliLibEDifficulty_HARD = 2,
    pliLibEDifficulty_EXTREM = 3,
};

inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEDifficultyEnumDict[] = {
    {"EASY", pliLibEDifficulty_EASY},
    {"NORMAL", pliLibEDifficulty_NORMAL},
    {"HARD", pliLibEDifficulty_HARD},
    {"EXTREM", pliLibEDifficulty_EXTREM},
    {nullptr, 1},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEDifficulty)
{
    return pliLibEDifficultyEnumDict;
}
} // namespace ZendelGame
