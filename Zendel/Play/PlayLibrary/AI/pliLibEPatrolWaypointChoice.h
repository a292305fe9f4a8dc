#pragma once
// pliLibEPatrolWaypointChoice: how a patrol picks its next waypoint.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEPatrolWaypointChoice : int32_t
{
    pliLibEPatrolWaypointChoice_FOLLOW_PATH = 0,
    pliLibEPatrolWaypointChoice_RANDOM = 1,
};

// An unknown name reads as FOLLOW_PATH.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEPatrolWaypointChoiceEnumDict[] = {
    {"FOLLOW_PATH", pliLibEPatrolWaypointChoice_FOLLOW_PATH},
    {"RANDOM", pliLibEPatrolWaypointChoice_RANDOM},
    {nullptr, pliLibEPatrolWaypointChoice_FOLLOW_PATH},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEPatrolWaypointChoice)
{
    return pliLibEPatrolWaypointChoiceEnumDict;
}
} // namespace ZendelGame
