/*
 * Sets up a fight level from the train battle's shells and two shortcut bindings. The shells are
 * spawned before the base activation, and when that reports false neither the base nor the
 * bindings run. Resource gathering likewise takes the shells first, then the base's own.
 */
#include "Play/PlayScript/pscTest_fights.h"

#include "Play/PlayScript/pscLvl17_trainbattle.h"

namespace ZendelGame
{
PSC_DEFINE_LEVEL_SCRIPT(pscTest_fights, "Script_test_fights", "PlayScript\\pscTest_fights.h")

void pscTest_fights::activate(Zendel::zdiWorld* world)
{
    constexpr int32_t kBombShortcut = 4;
    constexpr int32_t kBombSkill = 15;
    constexpr int32_t kNailGunShortcut = 5;
    constexpr int32_t kNailGunSkill = 7;
    if (!pscLvl17_trainbattle::spawnShells(world))
        return;
    pscLevel::activate(world);
    bindShortcut(kBombShortcut, kBombSkill);
    bindShortcut(kNailGunShortcut, kNailGunSkill);
}

void pscTest_fights::gatherResources(CommonCore::zdResourceHandler& handler, Zendel::zdiWorld* world)
{
    pscLvl17_trainbattle::gatherShells(handler);
    pscLevel::gatherResources(handler, world);
}
} // namespace ZendelGame
