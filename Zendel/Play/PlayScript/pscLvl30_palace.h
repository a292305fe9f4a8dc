#pragma once
// pscLvl30_palace: the script of the palace: explosions are copied onto the
// marked waypoints when the level activates.

#include "Play/PlayScript/pscLevel.h"

namespace ZendelGame
{
class pscLvl30_palace : public pscLevel
{
    PSC_DECLARE_LEVEL_SCRIPT()

public:
    // The explosions; the base activation follows unless the template actor
    // is missing.
    void activate(Zendel::zdiWorld* world) override;
    void gatherResources(CommonCore::zdResourceHandler& handler, Zendel::zdiWorld* world) override;
};
} // namespace ZendelGame
