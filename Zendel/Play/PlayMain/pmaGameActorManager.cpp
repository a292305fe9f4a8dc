#include "Play/PlayMain/pmaGameActorManager.h"

#include "Game/GameCore/gcoDynamicTrigger.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoSingleton.h"
#include "Game/GameCore/gcoStaticTriggerTarget.h"
#include "Game/GameCore/gcoWorldHelpers.h"
#include "Interfaces/zdiWorld.h"
#include "Play/PlayGame/pgmGAcGameState.h"

namespace ZendelGame
{
namespace
{
// The line that this class's factory reports to the host allocator.
constexpr uint32_t kFactoryLine = 126;
} // namespace

GCO_DEFINE_SINGLETON_OF_BASE(pmaGameActorManager, gcoGameActorManager, "GameActorManager",
                             "PlayMain\\pmaGameActorManager", kFactoryLine)

pmaGameActorManager* pmaGameActorManager::getInstance()
{
    return gcoInstanceAs<pmaGameActorManager>(gcoGameActorManager::getInstance());
}

pmaGameActorManager* pmaGameActorManager::getInstanceDirect()
{
    return gcoInstanceAs<pmaGameActorManager>(gcoGameActorManager::getInstanceDirect());
}

void pmaGameActorManager::afterDataObjectCreated() {}

void pmaGameActorManager::reservedHook() {}

namespace
{
// Each enabled object of the class (and its subclasses) in the world.
template <typename T, typename Step> void forEachEnabled(Zendel::zdiWorld* world, Step step)
{
    for (gcoGameActorClassIterator it(world, &T::s_classDefinition); it.get(); it.next())
    {
        gcoGameLevelObject* object = it.get();
        if (object->isEnabled() && object->isKindOf(&T::s_classDefinition))
            step(static_cast<T*>(object));
    }
}

// The classes that receive a game event after the world's game state, in
// their fixed order: characters, interactive objects, spawns, fight hatches
// (the last three join as their classes are written).
enum Receivers : uint32_t
{
    kCharacters = 1u << 0,
    kInteractiveObjects = 1u << 1,
    kSpawns = 1u << 2,
    kFightHatches = 1u << 3,
};
const char* const kReceiverClasses[] = {"PlayCharacter", "InteractiveObject", "Spawn", "FightHatch"};
} // namespace

void pmaGameActorManager::update(const gcoFrameData* frameData)
{
    Zendel::zdiWorld* world = gcoWorldHelpers::getCurrentWorld();
    if (!world)
        return;
    forEachEnabled<pgmGAcGameState>(world, [&](pgmGAcGameState* state) { state->update(frameData); });
    forEachEnabled<gcoStaticTriggerTarget>(world, [&](gcoStaticTriggerTarget* target) { target->update(frameData); });
    forEachEnabled<gcoDynamicTrigger>(world, [&](gcoDynamicTrigger* trigger) { trigger->update(frameData); });
}

void pmaGameActorManager::onGameEvent(const gcoGameEvent* event)
{
    gcoGameActorManager::onGameEvent(event);
    if (!event)
        return;
    Zendel::zdiWorld* world = nullptr;
    uint32_t receivers = 0;
    if (event->kind == gcoGameEventKind::LEVEL)
    {
        world = reinterpret_cast<Zendel::zdiWorld*>(event->param0);
        if (world && (event->code == 7 || event->code == 8))
        {
            const bool enabled = event->code == 7;
            for (gcoGameActorClassIterator it(world, &gcoGameActor::s_classDefinition); it.get(); it.next())
                it.get()->applyEnabled(enabled);
            for (gcoGameActorClassIterator it(world, &gcoGameComponent::s_classDefinition); it.get(); it.next())
                if (gcoGameComponent* component = gcoInstanceAs<gcoGameComponent>(it.get()))
                    component->refreshEnabled(enabled);
        }
        else if (event->code == 6)
            receivers = kCharacters | kInteractiveObjects;
    }
    else if (event->kind == gcoGameEventKind::LIBRARY)
    {
        world = gcoWorldHelpers::getCurrentWorld();
        receivers = kCharacters | kInteractiveObjects | kSpawns;
    }
    else if (event->kind == gcoGameEventKind::GAMEPLAY)
    {
        world = gcoWorldHelpers::getCurrentWorld();
        switch (event->code)
        {
        case 28:
            break;
        case 29:
        case 30:
        case 38:
            receivers = kInteractiveObjects | kSpawns | kFightHatches;
            break;
        case 35:
        {
            auto* actor = gcoInstanceAs<gcoGameActor>(reinterpret_cast<gcoGameObject*>(event->param0));
            world = actor ? actor->getWorld() : nullptr;
            receivers = kCharacters | kInteractiveObjects | kSpawns;
            break;
        }
        default:
            receivers = kSpawns;
            break;
        }
    }
    if (!world)
        return;
    if (pgmGAcGameState* state = pgmGAcGameState::findInWorldHandle(world->getHandle()))
        state->onGameEvent(event);
    for (uint32_t i = 0; i < sizeof(kReceiverClasses) / sizeof(kReceiverClasses[0]); ++i)
    {
        if (!(receivers & (1u << i)))
            continue;
        const gcoGameObjectDefinition* definition = gcoGameObjectDefinition::findByName(kReceiverClasses[i]);
        if (!definition)
            continue;
        for (gcoGameActorClassIterator it(world, definition); it.get(); it.next())
            it.get()->onGameEvent(event);
    }
}
} // namespace ZendelGame
