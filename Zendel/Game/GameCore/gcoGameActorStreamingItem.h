#pragma once
// gcoGameActorStreamingItem: the streaming item of one game actor, known to
// the host by the actor's engine object. Subclasses (characters, interactive
// objects, spawns, action lists) answer onLoaded / onUnloaded by calling
// their actor.

#include "Game/GameCore/gcoStreamingItem.h"

namespace ZendelGame
{
class gcoGameActorStreamingItem : public gcoStreamingItem
{
public:
    // The actor's engine object; null without actor or engine object.
    Zendel::zdiEngineObject* getOwnerEngineObject() override;

    gcoGameActor* getActor() const { return m_actor; }

protected:
    explicit gcoGameActorStreamingItem(gcoGameActor* actor) : m_actor(actor) {}
    ~gcoGameActorStreamingItem() override = default;

    gcoGameActor* m_actor = nullptr;
};
} // namespace ZendelGame
