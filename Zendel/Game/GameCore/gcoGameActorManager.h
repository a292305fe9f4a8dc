#pragma once
// gcoGameActorManager: creates game actors for engine objects and keeps the
// per-class instance lists of a loaded world complete; the game's class
// (pmaGameActorManager) adds the per-frame update of the world's objects and
// the distribution of game events to them.
//
// Singleton: "gcoGameActorManager" and the game's "GameActorManager" share one
// instance pointer and the same hooks; the factory makes the game's class.
// Unlike the other managers, destroyInstance does not ask the host's validity.

#include "Game/GameCore/gcoManager.h"
#include "Interfaces/zdiSceneTypes.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
struct gcoFrameData;
class gcoGameActor;

class gcoGameActorManager : public gcoManager
{
    GCO_DECLARE_CLASS()

public:
    gcoGameActorManager() = default;

    // Runs once, when ginInit has just created the game data object; nothing
    // in the base.
    virtual void afterDataObjectCreated();
    // Nothing.
    virtual void reservedHook();
    // Nothing in the base.
    virtual void update(const gcoFrameData* frameData);
    // Has the engine make an object of the engine class in the world (its
    // handle into out, 0 when refused) and creates the game object of the
    // game class around it; an actor gets its components and, with enable,
    // is enabled. Answers out.
    virtual Zendel::zdiHandle* createActorForEngineObject(Zendel::zdiHandle* out, Zendel::zdiWorld* world,
                                                          const char* engineClassName, const char* gameClassName,
                                                          bool enable);
    // The actor of that class around the engine object; null for an unknown
    // name, a class that is not an actor class (the object made is destroyed)
    // or a handle without engine object.
    virtual gcoGameActor* createActorByName(const char* gameClassName, Zendel::zdiHandle engineObject);

    // Level events (kind 2) code 2, a world was loaded (parameter 0 the
    // world): links every game object of the world and of its component
    // objects into its class's instance list. World events and library
    // events (kinds 2 code 2, 4 and 5) then reach every instanciable actor
    // of that world (the current world for kinds 4 and 5).
    void onGameEvent(const gcoGameEvent* event) override;

    // A new instanciable actor: without a name, around a copy of the source
    // actor's engine object, built from the source's definition; it gets its
    // components and is activated. With a name, only the engine object of
    // that name is made (when the world has none) and null is answered.
    gcoGameActor* spawnInstanciableActor(Zendel::zdiWorld* world, gcoGameActor* source, const char* name);
    // The game actor of exactly that name in the current world, or null.
    gcoGameActor* findActorByName(const char* name) const;
    // The game actor around the world's engine object of that name; null for
    // a null or empty name, no such object or an object without actor.
    gcoGameActor* findActorByName(Zendel::zdiWorld* world, const char* name) const;

    // --- singleton hooks (shared with pmaGameActorManager)
    static gcoGameObject* create();
    // When the instance is set (whatever the host's validity): destroys it,
    // frees it and clears the pointer.
    static void destroyInstance();
    static gcoGameObject* getInstanceUnguarded();
    static gcoGameObject* setInstance(gcoGameObject* object);
    // The actor manager while the host answers valid, null otherwise.
    static gcoGameActorManager* getInstance();
    // The actor manager without the validity test.
    static gcoGameActorManager* getInstanceDirect() { return s_instance; }

    static void setFactory(gcoFactory factory) { s_factory = factory; }

private:
    static gcoGameActorManager* s_instance;
    static gcoFactory s_factory;
};
} // namespace ZendelGame
