#pragma once
// pscTest_cross_objects: the script of the cross-objects test level: the
// companion spawns named SpawnCompanionAuto0 to SpawnCompanionAuto9 are
// activated and their characters join the session as companions 0 to 9.

#include "Play/PlayScript/pscLevel.h"

namespace ZendelGame
{
class pscTest_cross_objects : public pscLevel
{
    PSC_DECLARE_LEVEL_SCRIPT()

public:
    static constexpr int32_t kCompanionSpawns = 10;

    // The base, then the companion spawns.
    void activate(Zendel::zdiWorld* world) override;
};
} // namespace ZendelGame
