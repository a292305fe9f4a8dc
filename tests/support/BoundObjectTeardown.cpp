/*
 * Ends the game objects behind an engine object, through a shared helper that releases each one
 * before freeing it. One entry point first checks that the binding points back to the same engine
 * object, the other frees whatever is held.
 */
#include "support/BoundObjectTeardown.h"

#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "hostScene.h"

namespace ZendelTest
{
using namespace ZendelGame;

void releaseAndFree(gcoGameObject* object)
{
    if (!object)
        return;
    object->release(true);
    object->destroy(gcoGameObject::kDestroyFree);
}

void destroyBoundGameObject(ZendelHost::EngineObject& object)
{
    if (ZendelHost::EngineComponent* record = object.componentRecord())
    {
        auto* component = gcoInstanceAs<gcoGameComponent>(record->getGameObject());
        if (component && component->getEngineComponent() == object.getId())
            releaseAndFree(component);
        // An object with a component record never goes on to the actor check, even if its
        // component was bound elsewhere and left alone.
        return;
    }
    auto* actor = gcoInstanceAs<gcoGameActor>(object.getGameObject());
    if (actor && actor->getEngineObject() == &object)
        releaseAndFree(actor);
}

void destroyHeldGameObjects(ZendelHost::EngineObject& object)
{
    if (ZendelHost::EngineComponent* record = object.componentRecord())
        releaseAndFree(record->getGameObject());
    releaseAndFree(object.getGameObject());
}
} // namespace ZendelTest
