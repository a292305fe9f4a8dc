#pragma once
// pscLvl17_trainbattle: the script of the train battle: shell traps and their
// effects are copied onto the marked waypoints when the level activates.

#include "Play/PlayScript/pscLevel.h"

namespace ZendelGame
{
class pscLvl17_trainbattle : public pscLevel
{
    PSC_DECLARE_LEVEL_SCRIPT()

public:
    // The traps, then the effects; the base activation follows unless a
    // template actor is missing.
    void activate(Zendel::zdiWorld* world) override;
    void gatherResources(CommonCore::zdResourceHandler& handler, Zendel::zdiWorld* world) override;

    // The two waypoint spawnings of the shells (the test fights reuse them);
    // false when a template actor is missing.
    static bool spawnShells(Zendel::zdiWorld* world);
    // The resources of the two shell templates.
    static void gatherShells(CommonCore::zdResourceHandler& handler);
};
} // namespace ZendelGame
