#pragma once
// pgmGCoInteractionController (component "InteractionController"): the
// interactions an actor offers the player (talk to it, fight it, open it,
// leave the level). It owns its pgmInteraction objects, made from definition
// data (the interactions of a character or of a component definition) or
// copied from another actor's controller (a spawn point or squad hands its
// interactions to the actor it spawned). Indices are list positions:
// removing one shifts the later ones down.
//
// It decides nothing about what the player is offered: the interaction
// trigger, the interaction screen and the conditions that look for
// available interactions walk the list and ask each interaction.
//
// Beside the list it keeps engine trigger volumes: entry 0 stands for the
// actor, entry i+1 for interaction i (at its INTERACTION marker when it has
// one), each flagged with what is offered there (1: a fight, 8: something
// the player confirms), so that the engine's triggers and targeting see
// which objects offer what.
//
// The fight-offer flag (set after construction) says whether the owner
// offers a FIGHT interaction; the owning character rewrites it whenever it
// refreshes its components, and regenerates only while it is set.

#include "Common/CommonCore/zdLibTypes.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Interfaces/zdiSceneTypes.h"

namespace ZendelGame
{
class gcoGameActor;
class pgmInteraction;
struct pliCharacter;
struct pliInteraction;

class pgmGCoInteractionController : public gcoGameComponent
{
    GCO_DECLARE_CLASS()

public:
    using gcoGameComponent::gcoGameComponent;
    ~pgmGCoInteractionController() override;
    static gcoGameObject* createWithArg(uintptr_t id);

    // A character's cached controller; for another actor its first
    // component of this class; null for a null actor or without one.
    static pgmGCoInteractionController* fromActor(gcoGameActor* actor);
    // The fight-offer flag of the actor's controller; false without actor
    // or controller.
    static bool getActiveFlag(gcoGameActor* actor);

    // --- overrides
    // The level-object and component parts, then fresh copies of every
    // interaction bound to the target's owner.
    bool copyInto(gcoGameObject* target) const override;
    // Design data: section "InteractionController" version 1 with
    // "interactionCount", then every interaction's own section, then the
    // component part. Reading appends to the list.
    bool serialize(Zendel::zdiArchive& archive) override;
    // Every interaction's condition list hears the event (a gameplay event
    // makes it re-evaluate and keep its result).
    void onGameEvent(const gcoGameEvent* event) override;
    // Every interaction's debug marks; answers false.
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;
    bool drawDebug(const float* transform, uint32_t* debugFlags) override;
    // Every interaction's release with the same flag, then the base.
    void release(bool destroying) override;
    // The base part; then every interaction hears the new state (effects)
    // and the volumes follow it: rebuilt, flagged and on when enabling, off
    // when disabling.
    void applyEnabled(bool enabled) override;
    // Names the engine component "InteractionController_savable_(<label>)"
    // or "InteractionController_(<label>)" (made unique in its world), then
    // the base part.
    void setSavable(bool savable) override;
    // rebuildVolumes, then refreshVolumes.
    void rebuild() override;
    // The effect files of every interaction.
    void collectResources(CommonCore::zdResourceHandler& handler) override;
    // Every interaction follows the new owner.
    void onAttach() override;
    void onDetach() override {}
    // The stored definition's interactions are appended (without clearing),
    // then the volumes are flagged again.
    void applyLibraryElement() override;

    // An empty interaction appended for the owner with the editor's preset
    // applied (0: none) and told whether the owner is switched on; its
    // index, -1 when the host refuses the memory.
    int32_t addInteraction(int32_t preset = 0);
    // addInteraction filled from the record; -1 on refusal.
    int32_t addInteractionFromDefinition(const pliInteraction& definition);
    // Every record of a definition array, in order.
    void addInteractionsFromDefinitions(const CommonCore::zdLibArray<pliInteraction>& definitions);
    // Replaces the interactions by those of the character definition (none
    // for null).
    void setInteractionsFromCharacter(const pliCharacter* definition);
    // An interaction appended as a copy of the source (markers not copied).
    int32_t addInteractionCopy(const pgmInteraction& source);
    // A copy of every interaction of the other actor's controller; nothing
    // for a null actor, an actor without controller, or this one's owner.
    void addInteractionsOfActor(gcoGameActor* actor);
    // Out of range does nothing.
    void removeInteraction(int32_t index);
    // Destroys every interaction and empties the list.
    void clearInteractions();

    int32_t getInteractionCount() const { return m_interactions.getCount(); }
    // The interaction at the index; null out of range or for a null entry.
    pgmInteraction* getInteraction(int32_t index) const;
    // The first FIGHT interaction (and, when asked, one whose conditions
    // accept with no target); null when none.
    pgmInteraction* findFightInteraction(bool requireAvailable) const;
    // Whether some interaction's condition list held at its latest evaluation.
    bool hasAvailableInteraction() const;
    // Whether every interaction's markers name nodes the owner has (true for
    // none).
    bool areMarkersResolvable() const;

    // Every marker follows the owner again and the volumes are placed anew
    // at the markers (whose nodes may have arrived with the owner's
    // resources) and flagged.
    void refreshMarkers();
    // Keeps count+1 volumes: all are switched off, missing ones are made
    // below the owner (an interaction's at its INTERACTION marker) and
    // switched on, and those the engine dropped are destroyed and removed.
    void rebuildVolumes();
    // rebuildVolumes, then flags each volume with what is offered there
    // (volume 0: everything the actor offers) and switches it on.
    void refreshVolumes();
    int32_t getVolumeCount() const { return m_volumes.getCount(); }
    Zendel::zdiHandle getVolume(int32_t index) const;

    // --- what the interactions' commands need (the dialogues they launch,
    // the cutscenes they play), streamed for the owner.
    // Every interaction's action list requests its files on its own item.
    void loadResources();
    // Every interaction's action-list item that exists, into the first array.
    void collectStreamingItems(gcoGameActor::StreamingItemArray& list, gcoGameActor::StreamingItemArray& items) const;
    // Asks the host for the load state of every such item (the answers are
    // not kept: the host hears that the items are still wanted).
    void pollResources();

    // Steps the effects of every interaction (faded ones end).
    void updateFx(float frameTime);
    // Once per frame: updateFx of every enabled controller of the world, in
    // its instance order.
    static void updateAllFx(Zendel::zdiWorld* world, float frameTime);

    bool getFightOfferFlag() const { return m_fightOfferFlag != 0; }
    void setFightOfferFlag(bool offered) { m_fightOfferFlag = offered ? 1 : 0; }

private:
    // A new interaction bound to this controller's owner; null on refusal.
    pgmInteraction* createInteraction(uint32_t line) const;
    void destroyInteraction(pgmInteraction* interaction, uint32_t line) const;

    // refreshVolumes when the list changed while the actor is switched on.
    void followInteractions();
    // Sets the flags of the first count+1 volumes and switches them on.
    void flagVolumes();
    // Walks the list for its first FIGHT interaction and keeps the answer.
    void refreshFirstFight() const;
    // The list changed: the kept first FIGHT interaction is looked for again
    // at the next question.
    void forgetFirstFight() { m_firstFightStamp = 0; }

    // Keeps room for the volumes of every interaction (without making them).
    void reserveVolumeRoom();
    // Switches every volume off.
    void switchVolumesOff();

    CommonCore::zdVector<pgmInteraction*> m_interactions;
    // The first FIGHT interaction of the list (null: none), its index and
    // whether a later one is a FIGHT too, kept beside the list because the
    // fight asks for it several times a fighter a frame. Good while
    // m_firstFightStamp equals the interactions' kind stamp; every writer of
    // the list sets it to 0 (see forgetFirstFight).
    mutable pgmInteraction* m_firstFight = nullptr;
    mutable int32_t m_firstFightIndex = -1;
    mutable uint32_t m_firstFightStamp = 0;
    mutable uint8_t m_laterFight = 0;
    // Entry 0 the actor's volume, entry i+1 interaction i's; 0 while missing.
    CommonCore::zdVector<Zendel::zdiHandle> m_volumes;
    // Volumes are made, flagged and switched on only in mode 1.
    int32_t m_volumeMode = 1;
    uint8_t m_fightOfferFlag = 1;
};
} // namespace ZendelGame
