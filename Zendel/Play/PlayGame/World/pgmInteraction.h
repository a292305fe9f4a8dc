#pragma once
// pgmInteraction: one thing an actor offers the player (fight it, talk to it,
// leave the level, ...): its kind, how it is confirmed, the key of its prompt
// text, the input slot and line-of-sight rule of the prompt, the conditions
// under which it is offered and the commands it runs, plus the markers that
// place it on the actor. Interactions live in their actor's interaction
// controller, which owns them; the owner word is the offering actor.
//
// Availability is the condition list's verdict, kept in the list: whoever
// asks later (the hasAvailableInteraction condition) reads that last result.

#include "Common/CommonCore/zdMatrix44.h"
#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameObject.h"
#include "Interfaces/zdiSceneTypes.h"
#include "Play/PlayGame/Actions/pgmActionList.h"
#include "Play/PlayGame/World/pgmConditionList.h"
#include "Play/PlayLibrary/Fights/pliLibEFightingTeam.h"
#include "Play/PlayLibrary/World/pliLibEInteractValidationType.h"
#include "Play/PlayLibrary/World/pliLibEInteractionRaycastMode.h"
#include "Play/PlayLibrary/World/pliLibEInteractionSlot.h"
#include "Play/PlayLibrary/World/pliLibEInteractionType.h"

namespace CommonCore
{
class zdLibElementMetadata;
struct zdEnumDictionaryEntry;
class zdResourceHandler;
} // namespace CommonCore

namespace ZendelGame
{
class gcoGameActor;
struct pliInteraction;
struct pliInteractionMarker;
class pgmInteraction;

// An attachment point of an actor: a node of its engine object ("ROOT": the
// actor's own transform) and a transform relative to it. Markers are copied
// by value and rebuilt from definitions, never archived.
struct pgmSInteractionMarker
{
    gcoGameActor* owner = nullptr;
    int32_t type = 0;
    CommonCore::zdString node;
    CommonCore::zdMatrix44 localMatrix;

    // The local matrix carried by the owner's transform ("ROOT", compared
    // case-sensitively) or by the node's world transform; the local matrix
    // alone without owner or node.
    CommonCore::zdMatrix44 computeWorldMatrix() const;
    CommonCore::zdVec3 computeWorldPosition() const;
    // False for an empty node name; true for "ROOT"; else whether the owner
    // has a bone or node of that name.
    bool isUsable() const;
};

// One interaction named by its position in a controller's list; it may name
// another one after a removal.
class pgmGCoInteractionController;
struct pgmInteractionRef
{
    pgmGCoInteractionController* controller = nullptr;
    int32_t index = 0;

    // The controller's owner; null without controller.
    gcoGameActor* getOwner() const;
    // The interaction at the index; null without controller or out of range.
    pgmInteraction* getInteraction() const;
};

class pgmInteraction : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    // Current version of the "Interaction" section.
    static constexpr uint32_t kVersion = 11;
    static const CommonCore::zdEnumDictionaryEntry kPresetNames[];
    // What the editor's preset sets at once.
    enum Preset : int32_t
    {
        PRESET_NONE = 0,
        PRESET_FIGHT = 1,
        PRESET_TALK = 2,
        PRESET_EXIT = 3,
    };
    pgmInteraction();
    pgmInteraction(const pgmInteraction&) = delete;
    pgmInteraction& operator=(const pgmInteraction&) = delete;
    ~pgmInteraction() override = default;

    // --- overrides
    // Kind, confirmation, text key, team, slot, line-of-sight rule and both
    // lists go along; markers do not.
    bool copyInto(gcoGameObject* target) const override;
    // The lists speak for the interaction's actor through the interaction.
    void setOwner(gcoGameObject* owner) override;
    // Marks an interactive object's interactions, and a character's other
    // than a fight, at the prompt (a ball over a post); answers false.
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;
    // Nothing to draw beside the details.
    bool drawDebug(const float*, uint32_t*) override { return false; }
    // With `destroying` the effects are removed from the engine; in every
    // case their handles are forgotten.
    void release(bool destroying) override;
    // Design data: section "Interaction" (see kVersion); older data is
    // brought up to date as it is read.
    bool serialize(Zendel::zdiArchive& archive) override;

    // FIGHT: a fight against an ENEMY team, confirmed at once, no commands.
    // TALK: a dialogue "Talk" confirmed by the player, offered while no fight
    // runs and the owner lives. EXIT: an exit. Anything else changes nothing.
    void applyPreset(int32_t preset);

    // Evaluates the conditions with {owner's world, owner, target} and the
    // interaction itself as object parameter; the list keeps the answer.
    // An interactive object that is still playing an action (a door or a
    // chest on the move) offers nothing, whatever the list says.
    bool isAvailable(gcoGameActor* target);
    // Runs the commands with {owner's world, owner, target, this}, tells the
    // owner (event ACTION) and records the list's Once conditions for the
    // owner; answers that record's result (false when a Once condition
    // could not be recorded, true otherwise). False without an owner
    // (nothing runs then).
    bool execute(gcoGameActor* target);
    // The condition list's verdict of its latest evaluation.
    bool getLastAvailability() const { return m_conditions.getLastResult(); }

    // Fills the interaction from a definition record: kind, confirmation,
    // text key, team, slot, line-of-sight rule, clones of its conditions and
    // commands (the lists emptied first) and its markers.
    void applyDefinition(const pliInteraction& definition);

    // The first marker of that type, or null.
    const pgmSInteractionMarker* findMarker(int32_t type) const;
    // The first marker of the type whose node the owner's object has (one on
    // a node the model lacks places nothing).
    const pgmSInteractionMarker* findUsableMarker(int32_t type) const;
    // The marker of the definition's type: the existing one unchanged, else
    // a new one built from the record (null when it cannot be kept).
    const pgmSInteractionMarker* addMarker(const pliInteractionMarker& definition);
    int32_t getMarkerCount() const { return m_markers.getCount(); }

    // Where the prompt stands: the first INTERACTION marker's world
    // position; else above a character's head (its head bone 30 higher, or
    // its capsule's height above its position); else 100 above the owner.
    CommonCore::zdVec3 getPromptPosition() const;
    // Whether the prompt needs a free line of sight (IF_MARKER: only with an
    // INTERACTION marker).
    bool needsRaycast() const;
    // Whether every marker's node exists on the owner (true for none).
    bool areMarkersResolvable() const;

    gcoGameActor* getOwnerActor() const;
    int32_t getInteractionType() const { return m_interactionType; }
    // Every write of the kind goes through here: a change moves the kind
    // stamp on.
    void setInteractionType(int32_t type)
    {
        if (type != m_interactionType)
            noteTypeChange();
        m_interactionType = type;
    }
    // Moves on (never to 0) whenever some interaction's kind changes, so that
    // a controller's kept first FIGHT interaction knows when to look again.
    static uint32_t getTypeStamp() { return s_typeStamp; }
    int32_t getValidationType() const { return m_validationType; }
    void setValidationType(int32_t type) { m_validationType = type; }
    int32_t getFightTeam() const { return m_fightTeam; }
    void setFightTeam(int32_t team) { m_fightTeam = team; }
    int32_t getInteractionSlot() const { return m_interactionSlot; }
    void setInteractionSlot(int32_t slot) { m_interactionSlot = slot; }
    int32_t getRaycastMode() const { return m_raycastMode; }
    void setRaycastMode(int32_t mode) { m_raycastMode = mode; }
    const char* getFxName(int32_t index) const { return m_fxNames[index & 1].c_str(); }
    // A new file for effect slot 0 or 1: the running effects go, the file
    // is announced to the resource service, and they start again when they
    // were shown on a switched-on owner. An equal name changes nothing.
    void setFxName(int32_t index, const char* name);

    // --- the effects that mark the interaction in the world
    // Shows both effect files on the owner (a running one of a slot is cut
    // first).
    void startFx();
    // Lets the effects fade: each handle is kept until the host's time has
    // passed its fade time.
    void stopFx();
    // Removes every effect from the engine at once (nothing without owner);
    // the started flag stays as it is.
    void killFx();
    // Once per frame: ends the faded effects whose time has come.
    void updateFx(float frameTime);
    // Switching the owner on restarts the shown effects; off removes them
    // and forgets that they were shown.
    void onEnabledChanged(bool enabled);
    bool isFxStarted() const { return m_fxStarted != 0; }
    // The editor's switch: true starts the effects unless shown, false lets
    // them fade when shown.
    void setFxStarted(bool started);
    Zendel::zdiHandle getFxHandle(int32_t index) const { return m_fxHandles[index & 1]; }
    // Hands the effect files to the handler (empty names left out).
    void collectResources(CommonCore::zdResourceHandler& handler) const;
    // What the editor reads back as the preset (applying one leaves it).
    int32_t getPreset() const { return m_preset; }
    const char* getLocKey() const { return m_locKey.c_str(); }
    void setLocKey(const char* key) { m_locKey = key; }
    pgmConditionList& getConditions() { return m_conditions; }
    pgmActionList& getActions() { return m_actions; }
    const pgmConditionList& getConditions() const { return m_conditions; }
    const pgmActionList& getActions() const { return m_actions; }

private:
    static void noteTypeChange() { s_typeStamp = s_typeStamp + 1 == 0 ? 1 : s_typeStamp + 1; }
    static uint32_t s_typeStamp;

    // When the first command is a dialogue and no condition of that kind is
    // in the first array, one is added in the first free condition slot.
    void addDialogueCondition(CommonCore::zdLibElementMetadata* kind, bool isFalse);

    // The effect files that mark the interaction in the world (kept with the
    // design data).
    CommonCore::zdString m_fxNames[2];
    Zendel::zdiHandle m_fxHandles[2] = {0, 0};
    // Host time after which a fading effect is removed; 0: none.
    double m_fxStopTimes[2] = {0.0, 0.0};
    int32_t m_interactionType = pliLibEInteractionType_NONE;
    int32_t m_validationType = pliLibEInteractValidationType_NONE;
    CommonCore::zdString m_locKey;
    int32_t m_fightTeam = pliLibEFightingTeam_ENEMY;
    int32_t m_preset = PRESET_NONE;
    pgmConditionList m_conditions;
    pgmActionList m_actions;
    uint8_t m_fxStarted = 0;
    int32_t m_interactionSlot = pliLibEInteractionSlot_INTERACTION_DOWN;
    CommonCore::zdVector<pgmSInteractionMarker> m_markers;
    int32_t m_raycastMode = pliLibEInteractionRaycastMode_EXCEPT_SELF;
};
} // namespace ZendelGame
