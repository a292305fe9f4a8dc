/*
 * Routes animation events by looking up the engine object at delivery time, by the event's id. An
 * event is dropped when the id has no object or the object holds no actor.
 */
#include "support/AnimationEvents.h"

#include "Game/GameCore/gcoGameActor.h"

namespace ZendelTest
{
void sendAnimationEventsToActors(ZendelHost::Host& host)
{
    host.animation().setEventSink(
        [&host](Zendel::zdiEngineId id, const ZendelGame::gcoGameEvent& event)
        {
            ZendelHost::EngineObject* object = host.scene().object(id);
            if (auto* actor =
                    ZendelGame::gcoInstanceAs<ZendelGame::gcoGameActor>(object ? object->getGameObject() : nullptr))
                actor->onGameEvent(&event);
        });
}
} // namespace ZendelTest
