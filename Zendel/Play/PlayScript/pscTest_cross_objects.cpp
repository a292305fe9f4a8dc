/*
 * Activates a numbered series of companion spawns and enters their characters in the session. Each
 * spawn is looked up by name through the scene service, switched on, then asked for its actor; the
 * character found goes to the session manager and has its follow behaviour forced. A spawn that is
 * missing, or has no character yet, is skipped without stopping the rest.
 */
#include "Play/PlayScript/pscTest_cross_objects.h"

#include "Common/CommonCore/zdString.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiWorld.h"
#include "Play/PlayGame/AI/pgmBehaviourFollow.h"
#include "Play/PlayGame/AI/pgmGCoBehaviourController.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/World/pgmGAcSpawnCompanion.h"
#include "Play/PlayMain/pmaSessionManager.h"

namespace ZendelGame
{
PSC_DEFINE_LEVEL_SCRIPT(pscTest_cross_objects, "Script_test_cross_objects", "PlayScript\\pscTest_cross_objects.h")

void pscTest_cross_objects::activate(Zendel::zdiWorld* world)
{
    pscLevel::activate(world);
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    pmaSessionManager* sessions = pmaSessionManager::getInstance();
    if (!scene || !world)
        return;
    for (int32_t i = 0; i < kCompanionSpawns; ++i)
    {
        CommonCore::zdString name;
        name.format("SpawnCompanionAuto%d", int(i));
        auto* spawn = gcoInstanceAs<pgmGAcSpawnCompanion>(scene->getGameObject(world->getHandle(), name.c_str()));
        if (!spawn)
            continue;
        spawn->setActive(true);
        // Read after setActive, and only once: a character that appears later is not picked up by
        // this loop.
        pgmGAcCharacter* character = pgmGAcCharacter::fromActor(spawn->getActor());
        if (!character)
            continue;
        // The loop index is the companion number, so without SpawnCompanionAuto3 number 3 is left
        // out and SpawnCompanionAuto4 still joins as 4.
        if (sessions)
            sessions->addSessionCompanion(i, character);
        // The test companions follow whatever their follow conditions say.
        if (pgmGCoBehaviourController* behaviours = character->getBehaviourController())
            if (pgmBehaviour* follow = behaviours->getRoot().findChildOfClass(&pgmBehaviourFollow::s_classDefinition))
                follow->setForceConditionsTrue(true);
    }
}
} // namespace ZendelGame
