#pragma once
// A sealed class registry and a host world with its instance-list table, for
// tests of actors, components and the helpers around them. Engine objects
// that the host destroys take their bound game objects with them (released,
// then destroyed), as a host engine does through the game interface.

#include "support/BoundObjectTeardown.h"
#include "support/HostFixture.h"

#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"

#include <string>

namespace ZendelTest
{
class ActorWorldTest : public HostTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A new engine object in the world (with a scene node of bounds -1..1)
    // and an actor of the class registered under className around it.
    ZendelGame::gcoGameActor* spawn(const std::string& name, const char* className, ZendelHost::World* in = nullptr);
    // A component object below the actor's engine object, named as
    // getOrCreateComponent looks for it: "<className>_(<label>)".
    ZendelHost::EngineObject& addComponentObject(ZendelGame::gcoGameActor* actor, const char* className);
    ZendelHost::EngineObject* engineOf(ZendelGame::gcoGameActor* actor);
    // Releases and destroys an actor that is still alive.

    ZendelHost::Scene& scene() { return host.scene(); }

    ZendelHost::World* world = nullptr;
    ZendelHost::World* otherWorld = nullptr;
    ZendelGame::gcoInstanceBucket* table = nullptr;
    ZendelGame::gcoInstanceBucket* otherTable = nullptr;
};
} // namespace ZendelTest
