#pragma once
// pliLibEFightTargets: the sides of a fight as a bit set (the value 4 is not
// used). An unknown name reads as NONE.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEFightTargets : int32_t
{
    pliLibEFightTargets_NONE = 0,
    pliLibEFightTargets_PLAYER = 1,
    pliLibEFightTargets_COMPANIONS = 2,
    pliLibEFightTargets_PLAYER_AND_COMPANIONS = 3,
    pliLibEFightTargets_ALLIES = 8,
    pliLibEFightTargets_ENEMIES = 16,
    pliLibEFightTargets_ALL = 27,
};

inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEFightTargetsEnumDict[] = {
    {"NONE", pliLibEFightTargets_NONE},
    {"PLAYER", pliLibEFightTargets_PLAYER},
    {"COMPANIONS", pliLibEFightTargets_COMPANIONS},
    {"PLAYER_AND_COMPANIONS", pliLibEFightTargets_PLAYER_AND_COMPANIONS},
    {"ALLIES", pliLibEFightTargets_ALLIES},
    {"ENEMIES", pliLibEFightTargets_ENEMIES},
    {"ALL", pliLibEFightTargets_ALL},
    {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEFightTargets)
{
    return pliLibEFightTargetsEnumDict;
}
} // namespace ZendelGame
