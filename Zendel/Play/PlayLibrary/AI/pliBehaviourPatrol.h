#pragma once
// pliBehaviourPatrol: walk a waypoint path, at a preset speed or an
// explicit one (preset CUSTOM), from the nearest or the first waypoint,
// following the path or picking waypoints at random.

#include "Play/PlayLibrary/AI/pliBehaviourConditional.h"
#include "Play/PlayLibrary/AI/pliLibEPathMoveSpeed.h"
#include "Play/PlayLibrary/AI/pliLibEPatrolStartWaypoint.h"
#include "Play/PlayLibrary/AI/pliLibEPatrolWaypointChoice.h"

namespace ZendelGame
{
#define pliBehaviourPatrol_FIELDS(F)                                                                                   \
    F(28, pathName, zdLibString, Required)                                                                             \
    F(32, speedPreset, zdLibEnum<pliLibEPathMoveSpeed>, Optional, pliLibEPathMoveSpeed_WALK)                           \
    F(36, speed, zdLibFloat, Optional, -1.0f)                                                                          \
    F(40, startWaypoint, zdLibEnum<pliLibEPatrolStartWaypoint>, Optional, pliLibEPatrolStartWaypoint_NEAREST)          \
    F(44, waypointChoice, zdLibEnum<pliLibEPatrolWaypointChoice>, Optional, pliLibEPatrolWaypointChoice_FOLLOW_PATH)
ZD_LIB_DERIVED_TYPE(pliBehaviourPatrol, pliBehaviourConditional, 48);
struct pliBehaviourPatrol : pliBehaviourPatrol_Base
{
    static pliBehaviourRuntimeClass s_runtimeClass;

    // Makes the patrol run only while its own character is not fighting
    // (isFalse true) or only while it is (false): every OnFight condition of
    // its condition set is removed, and, unless the set already holds a
    // Targeted_IsFighting condition, one is added on the character itself
    // with that inversion. A patrol without condition set gets one. Nothing
    // is added to a full set or when the condition types do not exist.
    static void addNotFightingCondition(pliBehaviourPatrol* patrol, bool isFalse);
};
} // namespace ZendelGame
