#include "support/BoundObjectTeardown.h"

#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "hostScene.h"

namespace ZendelTest
{
using namespace ZendelGame;

void destroyBoundGameObject(ZendelHost::EngineObject& object)
{
    if (ZendelHost::EngineComponent* record = object.componentRecord())
    {
        auto* component = gcoInstanceAs<gcoGameComponent>(record->getGameObject());
        if (component && component->getEngineComponent() == object.getId())
        {
            component->release(true);
            component->destroy(gcoGameObject::kDestroyFree);
        }
        return;
    }
    auto* actor = gcoInstanceAs<gcoGameActor>(object.getGameObject());
    if (actor && actor->getEngineObject() == &object)
    {
        actor->release(true);
        actor->destroy(gcoGameObject::kDestroyFree);
    }
}
} // namespace ZendelTest
