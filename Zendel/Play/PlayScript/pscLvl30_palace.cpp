/*
 * Gathers one template actor's resources and spawns it on marked waypoints at activation.
 */
#include "Play/PlayScript/pscLvl30_palace.h"

#include "Play/PlayLibrary/Characters/pliGameActor.h"

namespace ZendelGame
{
PSC_DEFINE_LEVEL_SCRIPT(pscLvl30_palace, "Script_lvl30_palace", "PlayScript\\pscLvl30_palace.h")

namespace
{
constexpr const char* kExplosionTemplate = "ga_fx_palace";
} // namespace

void pscLvl30_palace::activate(Zendel::zdiWorld* world)
{
    // A false result skips the whole base activation, not just the explosions.
    if (spawnOnMarkedWaypoints(world, "fx_wp_explode_palace", kExplosionTemplate))
        pscLevel::activate(world);
}

void pscLvl30_palace::gatherResources(CommonCore::zdResourceHandler& handler, Zendel::zdiWorld* world)
{
    // Uses the same constant as the spawning, so the two cannot drift apart.
    pliGameActor::collectResourcesByName(handler, kExplosionTemplate, true);
    pscLevel::gatherResources(handler, world);
}
} // namespace ZendelGame
