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

namespace ZendelGame
{
struct gcoFrameData;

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
