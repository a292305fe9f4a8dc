#pragma once
// pliLibESpawnInitiator: what asked a spawn to spawn or unspawn. An unknown name
// reads as TRIGGER.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibESpawnInitiator : int32_t
{
    pliLibESpawnInitiator_TRIGGER = 0,
    pliLibESpawnInitiator_ZONE = 1,
    pliLibESpawnInitiator_DISTANCE = 2,
    pliLibESpawnInitiator_SQUAD = 3,
};

inline constexpr CommonCore::zdEnumDictionaryEntry pliLibESpawnInitiatorEnumDict[] = {
    {"TRIGGER", pliLibESpawnInitiator_TRIGGER},
    {"ZONE", pliLibESpawnInitiator_ZONE},
    {"DISTANCE", pliLibESpawnInitiator_DISTANCE},
    {"SQUAD", pliLibESpawnInitiator_SQUAD},
    {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibESpawnInitiator)
{
    return pliLibESpawnInitiatorEnumDict;
}
} // namespace ZendelGame
