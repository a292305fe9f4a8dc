/*
 * Builds a cutscene player in two halves, an engine object in the scene and a game actor bound to
 * its handle, and returns the handle only when both exist.
 */
#include "hostCutscene.h"

#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/ginGameInterface.h"
#include "hostScene.h"
#include "hostWorldService.h"

namespace ZendelHost
{
Zendel::zdiHandle CutsceneService::createPlayerObject(Zendel::zdiWorld* world, const char* gameClassName,
                                                      const char* name)
{
    ZendelGame::ginGameInterface* game = m_worlds.game();
    if (!game || !gameClassName || !name || !*name)
        return 0;
    const Zendel::zdiHandle handle = m_scene.createGameObject(world, "CutscenePlayer", name);
    if (handle == 0)
        return 0;
    ZendelGame::gcoGameActor* actor = nullptr;
    game->createActorByName(&actor, gameClassName, handle);
    if (!actor)
    {
        // Undo the engine half, or an object without an actor would stay in the scene and keep its
        // name taken.
        if (EngineObject* object = m_scene.objectByHandle(handle))
            m_scene.destroyObject(object->getId());
        return 0;
    }
    game->initActorComponents(actor);
    game->activateActor(actor);
    game->setObjectEnabled(static_cast<ZendelGame::gcoGameObject*>(actor), true);
    return handle;
}
} // namespace ZendelHost
