#pragma once
// pscTest_gameplay: the script of the gameplay test level: traps are copied
// onto the waypoints marked "fire_in_the_hole".

#include "Play/PlayScript/pscLevel.h"

namespace ZendelGame
{
class pscTest_gameplay : public pscLevel
{
    PSC_DECLARE_LEVEL_SCRIPT()

public:
    void activate(Zendel::zdiWorld* world) override;
    void gatherResources(CommonCore::zdResourceHandler& handler, Zendel::zdiWorld* world) override;
};
} // namespace ZendelGame
