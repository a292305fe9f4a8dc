/*
 * Copies one trap template onto marked waypoints once the base is active, and gathers that
 * template's resources after the base's.
 */
#include "Play/PlayScript/pscTest_gameplay.h"

#include "Play/PlayLibrary/Characters/pliGameActor.h"

namespace ZendelGame
{
PSC_DEFINE_LEVEL_SCRIPT(pscTest_gameplay, "Script_test_gameplay", "PlayScript\\pscTest_gameplay.h")

namespace
{
// Shared by spawning and gathering, so a changed template name keeps the gathered resources in
// step with the traps.
constexpr const char* kTest_gameplayTrapTemplate = "ga_trap_trainbattle";
} // namespace

void pscTest_gameplay::activate(Zendel::zdiWorld* world)
{
    pscLevel::activate(world);
    spawnOnMarkedWaypoints(world, "fire_in_the_hole", kTest_gameplayTrapTemplate);
}

void pscTest_gameplay::gatherResources(CommonCore::zdResourceHandler& handler, Zendel::zdiWorld* world)
{
    pscLevel::gatherResources(handler, world);
    pliGameActor::collectResourcesByName(handler, kTest_gameplayTrapTemplate, true);
}
} // namespace ZendelGame
