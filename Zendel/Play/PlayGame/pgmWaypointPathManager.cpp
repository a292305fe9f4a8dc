/*
 * Defines the singleton of the waypoint path manager, whose update does nothing with the world it
 * receives.
 */
#include "Play/PlayGame/pgmWaypointPathManager.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON(pgmWaypointPathManager, gcoManager, "WaypointPathManager", "PlayGame\\pgmWaypointPathManager",
                     __LINE__, "PlayGame/pgmWaypointPathManager", __LINE__)

void pgmWaypointPathManager::update(Zendel::zdiWorld*) {}
} // namespace ZendelGame
