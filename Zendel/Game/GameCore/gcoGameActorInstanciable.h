#pragma once
// gcoGameActorInstanciable: an actor built entirely from a game-actor
// definition of the game-actor library: one component per component
// definition, each handed its definition to configure itself. The actor
// manager spawns them at run time; a placed one names its definition in its
// engine object's text parameter "GameActorDefinition".
//
// Library reload (game event kind 4): code 0 (the library is about to be
// replaced) turns the definition into its name, disables the actor and
// destroys the components it made; code 1 (loaded) finds the definition again
// by name, rebuilds the components and enables the actor.

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameLibrary/gliLibraryItem.h"

namespace ZendelGame
{
struct gliGameActor;

class gcoGameActorInstanciable : public gcoGameActor
{
    GCO_DECLARE_CLASS()

public:
    using gcoGameActor::gcoGameActor;
    // Frees the component array (the components belong to the engine object)
    // and the link.
    ~gcoGameActorInstanciable() override;

    // The actor parts; then the target takes this actor's definition (or
    // pending name), without components.
    bool copyInto(gcoGameObject* target) const override;
    // Section "GameActorInstanciable" version 1 (no keys), then the actor part.
    bool serialize(Zendel::zdiArchive& archive) override;
    // The actor's handling, then the library-reload protocol.
    void onGameEvent(const gcoGameEvent* event) override;
    // The actor part; then, with a definition, one component per component
    // definition whose class the class-name service names (forceNew), each
    // given its definition and rebuilt, and enabled when the actor is.
    // Without a definition, a placed actor takes the one its engine object
    // names and applies it to the components it made.
    void initComponents() override;
    // The actor part; then each dynamic trigger it made requests what its
    // reactions need, so that it streams with the actor.
    void registerStreamingResources() override;
    // The actor part, then those triggers' items.
    void collectStreamingItems(StreamingItemArray& list, StreamingItemArray& items) override;

    // Holds the definition (null: empty); a held name is released.
    virtual void setLibraryItem(const gliGameActor* definition);
    // applyLibraryElement on every component the actor made, in order.
    virtual void applyLibraryToComponents();

    const gliLibraryItem& getLibraryItem() const { return m_definition; }
    int32_t getComponentCount() const { return m_components.getCount(); }
    gcoGameComponent* getComponent(int32_t index) const
    {
        return m_components.isIndexValid(index) ? m_components[index] : nullptr;
    }

    // Factory around an engine handle.
    static gcoGameObject* createWithArg(uintptr_t handle);

    // The text parameter of a placed actor's engine object naming its definition.
    static constexpr const char* kDefinitionParameter = "GameActorDefinition";

private:
    void destroyComponents();

    gliLibraryItem m_definition;
    CommonCore::zdVector<gcoGameComponent*> m_components;
};
} // namespace ZendelGame
