#pragma once
// pliLibEPatrolStartWaypoint: where a patrol starts on its path.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEPatrolStartWaypoint : int32_t
{
    pliLibEPatrolStartWaypoint_NEAREST = 0,
    pliLibEPatrolStartWaypoint_FIRST = 1,
};

// An unknown name reads as FIRST.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEPatrolStartWaypointEnumDict[] = {
    {"NEAREST", pliLibEPatrolStartWaypoint_NEAREST},
    {"FIRST", pliLibEPatrolStartWaypoint_FIRST},
    {nullptr, pliLibEPatrolStartWaypoint_FIRST},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEPatrolStartWaypoint)
{
    return pliLibEPatrolStartWaypointEnumDict;
}
} // namespace ZendelGame
