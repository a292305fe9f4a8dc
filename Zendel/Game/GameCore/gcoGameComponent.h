#pragma once
// gcoGameComponent: the base of every game component, a piece of behaviour
// attached to an actor (controllers, inventories, equipment, triggers). The
// host keeps a component object of its own below the actor's engine object;
// the game component is bound to it by its engine id, belongs to the actor
// (its owner) and lives in the instance lists of the owner's world.
//
// Component classes are created by their class record's createWithArg with
// the engine component's id; actors find or create them by short name
// (gcoGameActor::getOrCreateComponent).

#include "Game/GameCore/gcoGameLevelObject.h"

namespace Zendel
{
class zdiEngineComponent;
}

namespace ZendelGame
{
class gcoGameComponent : public gcoGameLevelObject
{
    GCO_DECLARE_CLASS()

public:
    // Bound to the engine component of that id (0: unbound).
    explicit gcoGameComponent(Zendel::zdiEngineId engineComponent = 0);
    gcoGameComponent(const gcoGameComponent&) = delete;
    gcoGameComponent& operator=(const gcoGameComponent&) = delete;
    // Unbinds from the engine component, so that the host's record never
    // points at freed storage.
    ~gcoGameComponent() override;

    // --- overrides
    bool isDebugDisplayEnabled() const override;
    // onDetach, leave the instance list, store the owner, join the instance
    // list of the owner's world, onAttach; also when the owner is the same.
    void setOwner(gcoGameObject* owner) override;
    // The engine component's handle; 0 when the host does not know the id.
    Zendel::zdiHandle* getEngineHandle(Zendel::zdiHandle* out) const override;
    // The engine component's world; null when the host has no record for the id.
    Zendel::zdiWorld* getWorld() const override;
    void onGameEvent(const gcoGameEvent* event) override;

    // --- virtual operations added by components
    // Whether the engine keeps the component object in saved games (nothing while unbound).
    virtual void setSavable(bool savable);
    // Called by setOwner before the owner changes and after it changed.
    virtual void onDetach();
    virtual void onAttach();
    // The host attached the component object below the engine actor of the
    // handle (0: detached it). An engine object bound to a game actor makes
    // that actor the owner, and an enabled owner enables the component; any
    // other handle leaves the component without owner; 0 also disables it.
    // The second argument is not used.
    virtual void attachToEngineActor(Zendel::zdiHandle handle, uintptr_t unused);

    // --- non-virtual
    // Binds to another engine component: the old one forgets this object, the
    // new one (when not 0) is told it.
    void setEngineComponent(Zendel::zdiEngineId id);
    Zendel::zdiEngineId getEngineComponent() const { return m_engineComponent; }
    // The host's record of the engine component, null while unbound or unknown.
    Zendel::zdiEngineComponent* getEngineRecord() const;
    // A component of the class registered under the short name, built around
    // the engine component of that id; null when the name is unknown, not a
    // component class, or the host refuses the memory.
    static gcoGameComponent* createByName(const char* name, Zendel::zdiEngineId id);

    static bool s_debugDisplay;

protected:
    Zendel::zdiEngineId m_engineComponent = 0;
};
} // namespace ZendelGame
