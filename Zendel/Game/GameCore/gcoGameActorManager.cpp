/*
 * Creates game actors around engine objects, looks them up by name and passes game events to the
 * instanciable actors of a world. The scene service makes, duplicates or finds the engine object,
 * the class registry builds the game object around its handle, and gcoInstanceAs filters out
 * whatever is not an actor. Iterating actors by class relies on the instance lists, so the level
 * event that announces a loaded world first links that world's objects and only then is forwarded.
 * The singleton hooks share one instance pointer, and the object behind it comes from a
 * replaceable factory.
 */
#include "Game/GameCore/gcoGameActorManager.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameActorInstanciable.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoWorldHelpers.h"
#include "Interfaces/zdiEngineComponent.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
gcoGameObjectDefinition gcoGameActorManager::s_classDefinition;
gcoGameActorManager* gcoGameActorManager::s_instance = nullptr;
gcoFactory gcoGameActorManager::s_factory = nullptr;

const char* gcoGameActorManager::getRegisteredName() { return "gcoGameActorManager"; }

// Registration happens as a side effect of initialising this constant, whose value is not read
// here. Statics of one file are initialised from top to bottom, so the class record above is
// constructed before this call fills it in; keep that order.
[[maybe_unused]] static const bool s_gameActorManagerRegistered = gcoGameActorManager::s_classDefinition.initSingleton(
    &gcoManager::s_classDefinition, sizeof(gcoGameActorManager), &gcoGameActorManager::getRegisteredName,
    &gcoGameActorManager::create, &gcoGameActorManager::destroyInstance, &gcoGameActorManager::getInstanceUnguarded,
    &gcoGameActorManager::setInstance);

// Answers null until setFactory has supplied a factory, so the factory has to be set before the
// registry is asked for this class.
gcoGameObject* gcoGameActorManager::create() { return s_factory ? s_factory() : nullptr; }

void gcoGameActorManager::destroyInstance()
{
    if (!s_instance)
        return;
    constexpr uint32_t kDestroyInstanceLine = 27;
    void* block = static_cast<void*>(s_instance);
    // The argument 0 leaves bit 0 clear, so the destructor chain runs without releasing the
    // storage; memoryFree then releases the block. The pointer is cleared last, so it still holds
    // the object while the destructors run.
    s_instance->destroy(0);
    CommonCore::memoryFree(block, "GameCore\\gcoGameActorManager", kDestroyInstanceLine);
    s_instance = nullptr;
}

gcoGameObject* gcoGameActorManager::getInstanceUnguarded() { return s_instance; }

gcoGameObject* gcoGameActorManager::setInstance(gcoGameObject* object)
{
    // Null clears the pointer, and an object of another class leaves it unchanged. The answer is
    // whatever is current afterwards, so a caller can compare it with its argument to see whether
    // the object was taken.
    if (!object || object->isKindOf(&s_classDefinition))
        s_instance = static_cast<gcoGameActorManager*>(object);
    return s_instance;
}

gcoGameActorManager* gcoGameActorManager::getInstance() { return gcoGuardedInstance(s_instance); }

void gcoGameActorManager::afterDataObjectCreated() {}

void gcoGameActorManager::reservedHook() {}

void gcoGameActorManager::update(const gcoFrameData*) {}

namespace
{
Zendel::zdiSceneService* gameActorManagerSceneService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
}

// A game object the engine holds for an object or a component record joins
// its class's instance list.
void linkBound(gcoGameObject* bound)
{
    if (gcoGameLevelObject* object = gcoInstanceAs<gcoGameLevelObject>(bound))
        object->linkInstance();
}
} // namespace

Zendel::zdiHandle* gcoGameActorManager::createActorForEngineObject(Zendel::zdiHandle* out, Zendel::zdiWorld* world,
                                                                   const char* engineClassName,
                                                                   const char* gameClassName, bool enable)
{
    // The handle is zeroed before the first call that can fail, so each early return after this
    // one leaves 0 in out. A nonzero handle tells only that the engine object exists, not that an
    // actor was built around it.
    if (!out)
        return out;
    *out = 0;
    Zendel::zdiSceneService* scene = gameActorManagerSceneService();
    if (!scene)
        return out;
    *out = scene->createGameObject(world, engineClassName, nullptr);
    if (*out == 0)
        return out;
    gcoGameObject* made = gcoGameObjectDefinition::createByNameWithArg(gameClassName, *out);
    if (gcoGameActor* actor = gcoInstanceAs<gcoGameActor>(made))
    {
        // Components are set up before enabling, so that enabling finds them in place.
        actor->initComponents();
        if (enable)
            actor->setEnabled(true);
    }
    return out;
}

gcoGameActor* gcoGameActorManager::createActorByName(const char* gameClassName, Zendel::zdiHandle engineObject)
{
    gcoGameObject* made = gcoGameObjectDefinition::createByNameWithArg(gameClassName, engineObject);
    if (!made)
        return nullptr;
    if (gcoGameActor* actor = gcoInstanceAs<gcoGameActor>(made))
        return actor;
    // Not an actor class: the object goes, through the host that made it.
    constexpr uint32_t kNotActorFreeLine = 117;
    made->destroy(0);
    CommonCore::memoryFree(made, "GameCore\\gcoGameActorManager", kNotActorFreeLine);
    return nullptr;
}

gcoGameActor* gcoGameActorManager::spawnInstanciableActor(Zendel::zdiWorld* world, gcoGameActor* source,
                                                          const char* name)
{
    Zendel::zdiSceneService* scene = gameActorManagerSceneService();
    if (!scene || !world)
        return nullptr;
    // With a name the answer is null in every case, so null is no sign of failure here. For
    // example, with "Door_1" already in the world nothing is made; without it, an engine object of
    // that name is created with no engine class given.
    if (name && *name)
    {
        if (!scene->findObjectByName(world, name))
            scene->createGameObject(world, nullptr, name);
        return nullptr;
    }
    if (!source)
        return nullptr;
    const Zendel::zdiHandle handle = scene->duplicateObject(world, source->getHandle());
    if (handle == 0)
        return nullptr;
    gcoGameActorInstanciable* actor =
        gcoInstanceAs<gcoGameActorInstanciable>(createActorByName("GameActorInstanciable", handle));
    if (!actor)
        return nullptr;
    // Only an instanciable source hands over its own data; for another actor class the copy keeps
    // what its construction gave it. This comes before initComponents, so the components are
    // initialised on an actor that already holds the copied data.
    if (gcoGameActorInstanciable* model = gcoInstanceAs<gcoGameActorInstanciable>(source))
        model->copyInto(actor);
    actor->initComponents();
    actor->applyLibraryToComponents();
    actor->activate();
    return actor;
}

gcoGameActor* gcoGameActorManager::findActorByName(const char* name) const
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    // Without a host the world is null, which the overload below turns into a null answer.
    return findActorByName(host ? host->getCurrentWorld() : nullptr, name);
}

gcoGameActor* gcoGameActorManager::findActorByName(Zendel::zdiWorld* world, const char* name) const
{
    Zendel::zdiSceneService* scene = gameActorManagerSceneService();
    if (!scene || !world || !name || !*name)
        return nullptr;
    Zendel::zdiEngineObject* object = scene->findObjectByName(world, name);
    return object ? gcoInstanceAs<gcoGameActor>(object->getGameObject()) : nullptr;
}

void gcoGameActorManager::onGameEvent(const gcoGameEvent* event)
{
    if (!event)
        return;
    // Stays null for events that are not forwarded, such as a level event with a code other than
    // 2; the test after the branches then ends the call.
    Zendel::zdiWorld* world = nullptr;
    if (event->kind == gcoGameEventKind::LEVEL && event->code == 2)
    {
        // For this event param0 carries the world's address as an integer, so the sender must pass
        // a live zdiWorld there.
        world = reinterpret_cast<Zendel::zdiWorld*>(event->param0);
        Zendel::zdiSceneService* scene = gameActorManagerSceneService();
        if (!scene || !world)
            return;
        for (Zendel::zdiEngineObject* object = scene->firstWorldObject(world); object;
             object = scene->nextWorldObject(world, object))
        {
            linkBound(object->getGameObject());
            // Component ids form a chain ended by 0. An id without a record is skipped and the
            // walk goes on with the next one.
            for (Zendel::zdiEngineId id = object->firstComponent(); id; id = object->nextComponent(id))
                if (Zendel::zdiEngineComponent* record = scene->getComponentList(id))
                    linkBound(record->getGameObject());
        }
    }
    else if (event->kind == gcoGameEventKind::LIBRARY || event->kind == gcoGameEventKind::GAMEPLAY)
        world = gcoWorldHelpers::getCurrentWorld();
    if (!world)
        return;
    // Runs after the linking above, so actors that have just joined their lists receive the level
    // event as well.
    for (gcoGameActorClassIterator it(world, &gcoGameActorInstanciable::s_classDefinition); it.get(); it.next())
        it.get()->onGameEvent(event);
}
} // namespace ZendelGame
