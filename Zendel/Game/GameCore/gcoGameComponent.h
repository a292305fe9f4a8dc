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

namespace CommonCore
{
class zdResourceHandler;
}

namespace ZendelGame
{
struct gliGameComponent;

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
    // Section "GameComponent" version 1 (no keys of its own), then the
    // level-object part (which enables the component when reading).
    bool serialize(Zendel::zdiArchive& archive) override;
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
    // The graphic controller places its actor at the scene node; nothing here.
    virtual void placeAtNode(Zendel::zdiSceneNode node);
    // Subclasses hand the names of the resources they need to the handler.
    virtual void collectResources(CommonCore::zdResourceHandler& handler);
    // Back to the state of a new game; true when done (always, here).
    virtual bool resetState();
    // Applies the argument when the component is enabled; nothing otherwise.
    virtual void refreshEnabled(bool enabled);
    // Rebuilds what the component derives from its definition; nothing here.
    virtual void rebuild();
    // The definition that configures the component (kept, not owned; valid
    // until its library reloads).
    virtual void setLibraryElement(const gliGameComponent* element);
    // Subclasses check the stored definition's type and take its values.
    virtual void applyLibraryElement();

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
    const gliGameComponent* getLibraryElement() const { return m_libraryElement; }
    // The engine component's name; null while unbound.
    const char* getEngineName() const;
    // Renames the engine component (its "Name" parameter); nothing while unbound.
    void setEngineName(const char* name);

    static bool s_debugDisplay;

protected:
    Zendel::zdiEngineId m_engineComponent = 0;
    const gliGameComponent* m_libraryElement = nullptr;
};
} // namespace ZendelGame
