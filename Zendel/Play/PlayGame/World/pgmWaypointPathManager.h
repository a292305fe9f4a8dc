#pragma once
// The waypoint path manager: paths that guide characters and cameras.
//
// A singleton of the game data object (registered name "WaypointPathManager").

#include "Game/GameCore/gcoSingleton.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
class pgmWaypointPathManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pgmWaypointPathManager)

public:
    pgmWaypointPathManager() = default;

    // The frame's waypoint-path pass; nothing without a world.
    virtual void update(Zendel::zdiWorld* world);
};
} // namespace ZendelGame
