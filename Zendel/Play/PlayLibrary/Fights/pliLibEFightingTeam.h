/*
 * Gives the teams the same names and values as pliELibFightingTeam, but with another fallback: an
 * unknown name reads here as ALLY (0), not NEUTRAL (2). The two dictionaries are therefore not
 * interchangeable.
 */
#pragma once
// pliLibEFightingTeam: the fighting team of an interaction.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEFightingTeam : int32_t
{
    pliLibEFightingTeam_ALLY = 0,
    pliLibEFightingTeam_ENEMY = 1,
    pliLibEFightingTeam_NEUTRAL = 2,
};

inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEFightingTeamEnumDict[] = {
    {"ALLY", pliLibEFightingTeam_ALLY},
    {"ENEMY", pliLibEFightingTeam_ENEMY},
    {"NEUTRAL", pliLibEFightingTeam_NEUTRAL},
    {nullptr, pliLibEFightingTeam_ALLY},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEFightingTeam)
{
    return pliLibEFightingTeamEnumDict;
}
} // namespace ZendelGame
