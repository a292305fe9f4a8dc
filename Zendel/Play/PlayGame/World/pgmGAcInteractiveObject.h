#pragma once
// pgmGAcInteractiveObject ("InteractiveObject"): a placed object that
// characters use through interactions (a chest, a door, a crossing, a lever).
// Its definition is the game-actor definition named by its tag
// (pliInteractiveObject and kinds): the stances it can stand in with the
// action that brings it there, the interactions it offers (the definition's,
// or one per stance that has actions, which plays them), its animation set and
// up to two collision boxes (gameplay and camera) that the host carries with
// its engine object.
//
// It makes three components: an action controller (stances and actions), an
// effect controller (the definition's event effects) and an interaction
// controller. Its streamed resources arrive through its streaming item;
// only then does it build its animations and play its stance.
//
// Saved state: the current stance. A library reload drops the definition
// (event {4, 0}) and finds it again by the tag (event {4, 1}).

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Interfaces/zdiRigidBodyService.h"
#include "Play/PlayGame/World/pgmGAcPlaceable.h"
#include "Play/PlayGame/World/pgmInteractiveObjectResources.h"

namespace ZendelGame
{
class pgmGCoActionController;
class pgmGCoEffectController;
class pgmGCoInteractionController;
struct pliInteractiveObject;

class pgmGAcInteractiveObject : public pgmGAcPlaceable
{
    GCO_DECLARE_CLASS()

public:
    // The body kinds of the two boxes.
    static constexpr int32_t kGameplayBodyKind = 6;
    static constexpr int32_t kCameraBodyKind = 15;

    explicit pgmGAcInteractiveObject(const char* label = nullptr);
    // Destroys the collision bodies; the streaming item gives its handles back.
    ~pgmGAcInteractiveObject() override;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // --- overrides
    // The placeable part, then the tag and the definition.
    bool copyInto(gcoGameObject* target) const override;
    // Design data: section "InteractiveObject" version 1 with "tag", then the
    // placeable's form.
    bool serialize(Zendel::zdiArchive& archive) override;
    // The editor's overlay: a box and a pin at the object, the actor's own
    // details and every collision body as its box.
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;
    // Section "InteractiveObject" version 1 with "Stance" (the action
    // controller's current stance; NORMAL when the key is missing). Reading
    // plays the stance's action at once and sets it. Then the actor's state.
    bool serializeState(Zendel::zdiArchive& archive) override;
    // The actor's part; switched on, the current stance is played again at
    // once; then the flag goes to the three controllers.
    void applyEnabled(bool enabled) override;
    // After the actor's handling, a library about to be replaced (kind 4,
    // code 0) drops the definition, one replaced (code 1) sets the tag again.
    void onGameEvent(const gcoGameEvent* event) override;
    // The actor's activation; the engine object is switched to state 1 and
    // gets a scene node when it has none.
    void activate() override;
    void reactivate(int32_t argument) override;
    // The actor's part, the three controllers, the definition of the tag and
    // the start stance.
    void initComponents() override;
    // The files of the definition (animations included) when there is a tag.
    void collectResources(CommonCore::zdResourceHandler& handler) override;
    bool applyResources() override { return true; }
    // Registers the files of the engine object's scene node (both of its
    // lists) and the interactions' files on the streaming item.
    void registerStreamingResources() override;
    // The streaming item, then the interaction controller's.
    void collectStreamingItems(StreamingItemArray& list, StreamingItemArray& items) override;
    // To the action controller.
    void onAnimationEvent(const gcoGameEvent* event) override;

    // --- operations added by interactive objects
    // Stores the definition; the effect controller takes its event effects
    // (null: every effect stops), the action controller its stances, and the
    // interactions are rebuilt from it.
    virtual void setDefinition(const pliInteractiveObject* definition);
    // The streamed resources are in: animations built from the definition,
    // the stance played again when switched on.
    virtual void onResourcesLoaded();
    virtual void onResourcesUnloaded();

    // The editor's tag: the object takes the definition of that name, loads
    // its files at once and starts over in its start stance. An empty tag
    // leaves the object without definition and its interaction controller
    // savable (its interactions are then level data).
    void setTag(const char* tag);
    // The action that brings the object into the stance (the first stance
    // entry of that type); nothing without definition or without such action.
    void playStanceAction(int32_t stance, bool now);
    // The stance set to the definition's start stance; with the resources in,
    // the stance played at once; the collision bodies rebuilt unless all are
    // there.
    void applyStartStance();

    const pliInteractiveObject* getDefinition() const { return m_definition; }
    const CommonCore::zdString& getTag() const { return m_tag; }
    bool areResourcesLoaded() const { return m_resourcesLoaded; }
    // The action controller's stance; NORMAL without one.
    int32_t getCurrentStance() const;
    pgmGCoActionController* getActionController() const { return m_actionController; }
    pgmGCoEffectController* getEffectController() const { return m_effectController; }
    pgmGCoInteractionController* getInteractionController() const { return m_interactionController; }
    const CommonCore::zdVector<Zendel::zdiBodyHandle>& getCollisionBodies() const { return m_collisionBodies; }
    pgmInteractiveObjectResources& getResources() { return m_resources; }

protected:
    // The definition of the tag (null for an empty tag or another kind).
    const pliInteractiveObject* findTagDefinition() const;
    // Plays the current stance at once and sets it again.
    void replayCurrentStance();

private:
    // Rule of the default interactions: see the source.
    void rebuildInteractions();
    void destroyCollisionBodies();
    void buildCollisionBodies();
    bool hasAllCollisionBodies() const;

    pgmInteractiveObjectResources m_resources;
    bool m_resourcesLoaded = false;
    const pliInteractiveObject* m_definition = nullptr;
    CommonCore::zdString m_tag;
    pgmGCoActionController* m_actionController = nullptr;
    pgmGCoEffectController* m_effectController = nullptr;
    pgmGCoInteractionController* m_interactionController = nullptr;
    CommonCore::zdVector<Zendel::zdiBodyHandle> m_collisionBodies;
};
} // namespace ZendelGame
