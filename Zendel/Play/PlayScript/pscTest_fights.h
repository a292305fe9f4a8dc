#pragma once
// pscTest_fights: the script of the fight test level: the train battle's
// shells, then the bomb and the nail gun on shortcuts 4 and 5.

#include "Play/PlayScript/pscLevel.h"

namespace ZendelGame
{
class pscTest_fights : public pscLevel
{
    PSC_DECLARE_LEVEL_SCRIPT()

public:
    void activate(Zendel::zdiWorld* world) override;
    void gatherResources(CommonCore::zdResourceHandler& handler, Zendel::zdiWorld* world) override;
};
} // namespace ZendelGame
