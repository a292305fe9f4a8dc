#pragma once
// pliELibFightingTeam: the side of a fight a character's fight interaction puts
// it on. An unknown name reads as NEUTRAL.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliELibFightingTeam : int32_t
{
    pliELibFightingTeam_ALLY = 0,
    pliELibFightingTeam_ENEMY = 1,
    pliELibFightingTeam_NEUTRAL = 2,
};

inline constexpr CommonCore::zdEnumDictionaryEntry pliELibFightingTeamEnumDict[] = {
    {"ALLY", pliELibFightingTeam_ALLY},
    {"ENEMY", pliELibFightingTeam_ENEMY},
    {"NEUTRAL", pliELibFightingTeam_NEUTRAL},
    {nullptr, 2},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliELibFightingTeam)
{
    return pliELibFightingTeamEnumDict;
}
} // namespace ZendelGame
