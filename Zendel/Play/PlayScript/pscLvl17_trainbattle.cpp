/*
 * Gathers the resources of two template actors and, at activation, spawns them on marked
 * waypoints. The spawning and gathering are static, so they can be used without an instance of
 * this script.
 */
#include "Play/PlayScript/pscLvl17_trainbattle.h"

#include "Play/PlayLibrary/Characters/pliGameActor.h"

namespace ZendelGame
{
PSC_DEFINE_LEVEL_SCRIPT(pscLvl17_trainbattle, "Script_lvl17_trainbattle", "PlayScript\\pscLvl17_trainbattle.h")

namespace
{
constexpr const char* kLvl17_trainbattleTrapTemplate = "ga_trap_trainbattle";
constexpr const char* kEffectTemplate = "ga_fx_trainbattle";
} // namespace

bool pscLvl17_trainbattle::spawnShells(Zendel::zdiWorld* world)
{
    // The effects are tried only when the traps succeeded. If the effects then fail, the result is
    // false although the traps were already handled.
    return spawnOnMarkedWaypoints(world, "fx_wp_trap_obus", kLvl17_trainbattleTrapTemplate) &&
           spawnOnMarkedWaypoints(world, "fx_wp_fx_obus", kEffectTemplate);
}

void pscLvl17_trainbattle::gatherShells(CommonCore::zdResourceHandler& handler)
{
    // Both names come from the constants that spawnShells uses, which keeps gathering and spawning
    // in step.
    pliGameActor::collectResourcesByName(handler, kLvl17_trainbattleTrapTemplate, true);
    pliGameActor::collectResourcesByName(handler, kEffectTemplate, true);
}

void pscLvl17_trainbattle::activate(Zendel::zdiWorld* world)
{
    if (spawnShells(world))
        pscLevel::activate(world);
}

void pscLvl17_trainbattle::gatherResources(CommonCore::zdResourceHandler& handler, Zendel::zdiWorld* world)
{
    gatherShells(handler);
    pscLevel::gatherResources(handler, world);
}
} // namespace ZendelGame
