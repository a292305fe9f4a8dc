#pragma once
// pliEffectAOE: an area of effect. It gathers targets from its zone (the
// owner's surroundings within aoeRadius and aoeAngle, the level around the
// owner, the owner's squad or associated object, or the trigger named
// triggerName), filtered by team and life, at most maxTargets ordered by
// method, and applies its child effects to each. aoeAngle is in radians.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Play/PlayLibrary/Effects/pliEffectSet.h"

namespace ZendelGame
{
// Where an area of effect takes its targets from.
enum pliLibEZone : int32_t
{
    pliLibEZone_AREA = 0,
    pliLibEZone_AREA_LEVEL = 1,
    pliLibEZone_SQUAD = 2,
    pliLibEZone_ASSOCIATED_OBJECT = 3,
    pliLibEZone_TRIGGER = 4,
};
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEZoneEnumDict[] = {
    {"AREA", pliLibEZone_AREA},       {"AREA_LEVEL", pliLibEZone_AREA_LEVEL},
    {"SQUAD", pliLibEZone_SQUAD},     {"ASSOCIATED_OBJECT", pliLibEZone_ASSOCIATED_OBJECT},
    {"TRIGGER", pliLibEZone_TRIGGER}, {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEZone) { return pliLibEZoneEnumDict; }

// Which side a gathered target is on.
enum pliEConditionTeam : int32_t
{
    pliEConditionTeam_ENEMY = 0,
    pliEConditionTeam_ALLY = 1,
    pliEConditionTeam_ANY = 2,
};
inline constexpr CommonCore::zdEnumDictionaryEntry pliEConditionTeamEnumDict[] = {
    {"ENEMY", pliEConditionTeam_ENEMY},
    {"ALLY", pliEConditionTeam_ALLY},
    {"ANY", pliEConditionTeam_ANY},
    {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliEConditionTeam)
{
    return pliEConditionTeamEnumDict;
}

// Whether a gathered target is alive.
enum pliEConditionAlive : int32_t
{
    pliEConditionAlive_ALIVE = 0,
    pliEConditionAlive_DEAD = 1,
    pliEConditionAlive_ANY = 2,
};
inline constexpr CommonCore::zdEnumDictionaryEntry pliEConditionAliveEnumDict[] = {
    {"ALIVE", pliEConditionAlive_ALIVE},
    {"DEAD", pliEConditionAlive_DEAD},
    {"ANY", pliEConditionAlive_ANY},
    {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliEConditionAlive)
{
    return pliEConditionAliveEnumDict;
}

// How gathered targets are ordered.
enum pliESortBy : int32_t
{
    pliESortBy_NONE = 0,
    pliESortBy_CLOSEST = 1,
    pliESortBy_FAREST = 2,
};
inline constexpr CommonCore::zdEnumDictionaryEntry pliESortByEnumDict[] = {
    {"NONE", pliESortBy_NONE},
    {"CLOSEST", pliESortBy_CLOSEST},
    {"FAREST", pliESortBy_FAREST},
    {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliESortBy) { return pliESortByEnumDict; }

#define pliEffectAOE_FIELDS(F)                                                                                         \
    F(56, zone, zdLibEnum<pliLibEZone>, Required)                                                                      \
    F(60, aoeRadius, zdLibFloat, Optional, 500.0f)                                                                     \
    F(64, aoeAngle, zdLibFloat, Optional, 6.2831855f)                                                                  \
    F(68, triggerName, zdLibString, Optional)                                                                          \
    F(72, team, zdLibEnum<pliEConditionTeam>, Optional, pliEConditionTeam_ENEMY)                                       \
    F(76, alive, zdLibEnum<pliEConditionAlive>, Optional, pliEConditionAlive_ALIVE)                                    \
    F(80, maxTargets, zdLibInt, Optional, 0)                                                                           \
    F(84, method, zdLibEnum<pliESortBy>, Optional, pliESortBy_NONE)
ZD_LIB_DERIVED_TYPE(pliEffectAOE, pliEffectSet, 88);
struct pliEffectAOE : pliEffectAOE_Base
{
};
} // namespace ZendelGame
