#pragma once
// pgmGAcCharacter: the character actor (player characters, companions,
// enemies, traders, non-player characters). It binds an engine object to the
// character's components, keeps the character's definition from the
// game-actor library (found by its tag), its nine targets, and runs the
// per-frame character update: regeneration of life, concentration and rage,
// the stun timer and the hit display. Death, revival and respawn pass
// through it.
//
// Targets are observed: an actor destroyed while it is a target leaves every
// slot that held it.
//
// Saved as the section "PlayCharacter" version 2 ("characterTag").

#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameActorObserver.h"

namespace Zendel
{
class zdiEngineObject;
}

namespace ZendelGame
{
class pgmBody;
class pgmCharacterState;
class pgmGCoGraphicController;
class pgmGCoCharacterActionController;
class pgmGCoMovementController;
struct pliCharacter;
class pgmGAcSpawnCharacter;
class pgmGAcSquad;
class gcoGameComponent;

// The kinds of target a character keeps.
enum pgmTargetKind : int32_t
{
    pgmTargetKind_NONE = 0,
    pgmTargetKind_CURRENT_SKILL = 1,
    pgmTargetKind_GUI_SELECTION = 2,
    pgmTargetKind_MOUSE_OVER = 3,
    pgmTargetKind_LAST_ORDERED = 4,
    pgmTargetKind_AUTO_TARGET = 5,
    pgmTargetKind_AUTO_TARGET_COMPANION = 6,
    pgmTargetKind_LOCKED_TARGET = 7,
    pgmTargetKind_LAST_AGGRESSOR = 8,
    pgmTargetKind_LAST_AGGRESSOR_OFF = 9,
};

class pgmGAcCharacter : public gcoGameActor, public gcoGameActorObserver
{
    GCO_DECLARE_CLASS()

public:
    static constexpr float kRegenerationPeriod = 0.05f;
    // The tag of characters whose gauges are not refilled when made.
    static constexpr const char* kNoRefillTag = "mep";

    explicit pgmGAcCharacter(const char* label = nullptr);
    // Stops observing its targets.
    ~pgmGAcCharacter() override;

    // The class record's factory: a character actor around an engine object.
    static gcoGameObject* createWithArg(uintptr_t handle);

    // The object when it is a character actor (or of a derived class), else
    // null; null for null.
    static pgmGAcCharacter* fromActor(gcoGameObject* object);

    // The game-object deletion (the observer part's destroy deletes the same
    // whole object).
    using gcoGameObject::destroy;

    // --- overrides
    // The tag is copied after the level-object and actor parts.
    bool copyInto(gcoGameObject* target) const override;
    // The base part, then every target slot is cleared.
    void release(bool destroying) override;
    // Section "PlayCharacter" version 2: "characterTag" (from version 2 on),
    // then the actor part.
    bool serialize(Zendel::zdiArchive& archive) override;
    // Creates or finds the components ("CharacterState" first, then the
    // controllers of the classes that exist), takes the definition named by
    // the tag and initialises the state (refilled unless the tag is "mep").
    void initComponents() override;
    // Observer part: every target slot holding the actor becomes null.
    void onActorDestroyed(gcoGameActor* actor) override;
    // The base part, then the body (look-at mode changes).
    void onGameEvent(const gcoGameEvent* event) override;
    // The base part; with a scene node, the body's pose is reset.
    void activate() override;
    void reactivate(int32_t argument) override;
    // The host's animation events go to the action controller.
    void onAnimationEvent(const gcoGameEvent* event) override;

    // --- definition
    const CommonCore::zdString& getCharacterTag() const { return m_characterTag; }
    bool setCharacterTag(const char* tag);
    // setCharacterElement(the game-actor definition named by the tag).
    void reapplyCharacterElement();
    // The character definition this actor carries, or null when none was
    // set. The definition points into the loaded game-actor library: it is
    // valid until that library is reloaded.
    pliCharacter* getCharacterElement() const { return m_characterElement; }
    // Keeps the element when it is a character definition (else null); in
    // the editor a null element is reported to the host as {6, 3, 0, 0, handle}.
    virtual void setCharacterElement(pliCharacter* element);
    // The control kind copied from the definition (1: direct control).
    int32_t getControlKind() const { return m_controlKind; }

    // --- components
    // The character's state component, cached when its components are made
    // (null before). The actor does not own it: the component goes with the
    // engine object it is bound to.
    pgmCharacterState* getCharacterState() const { return m_characterState; }
    void setCharacterState(pgmCharacterState* state) { m_characterState = state; }
    // The action controller, cached like the state (null before).
    pgmGCoCharacterActionController* getActionController() const { return m_actionController; }
    // The equipment and inventory components, found (not made) by initComponents.
    gcoGameComponent* getEquipment() const { return m_equipment; }
    // The movement controller, cached when the components are made (with
    // its gravity and look-at stages and its body); null before or without.
    pgmGCoMovementController* getMovementController() const { return m_movementController; }
    gcoGameComponent* getInventory() const { return m_inventory; }

    // --- targets
    // Kinds 1, 2 and 4 fall back on each other (CURRENT_SKILL: LAST_ORDERED,
    // GUI_SELECTION; GUI_SELECTION: LAST_ORDERED, CURRENT_SKILL; LAST_ORDERED:
    // CURRENT_SKILL, GUI_SELECTION); kinds 3 and 5 to 9 answer their slot;
    // other kinds null.
    gcoGameActor* getTargetByType(int32_t kind) const;
    // Replaces the slot of a kind 1 to 9 (others ignored), observing the new
    // occupant and no longer the old one.
    void setTargetByType(int32_t kind, gcoGameActor* actor);
    // The game actor bound to the engine object becomes the target of the
    // kind; an object bound to no actor (or null) clears it.
    void setTargetFromObject(int32_t kind, Zendel::zdiEngineObject* object);

    // --- body and look
    // The character's own body (made with the character, never null unless
    // the host refused its memory).
    pgmBody* getBody() const { return m_body; }
    // The graphic controller component, cached when the components are made.
    pgmGCoGraphicController* getGraphicController() const { return m_graphicController; }
    // The look-at bones registered again, then one body update that snaps
    // every site to where it looks (no graphic controller: nothing).
    void resetBodyPose();
    // One body update of dt seconds: the body faces the character's forward
    // direction and looks towards its look-at target.
    void updateBody(float dt);
    // The actor the body turns to (the automatic target); null: ahead.
    gcoGameActor* getLookAtTarget() const;
    void setLookAtTarget(gcoGameActor* actor) { setTargetByType(kLookAtTargetKind, actor); }
    // Where the body looks: towards the look-at target's look position, else
    // straight ahead (the forward direction).
    CommonCore::zdVec3 getLookDirection() const;
    // The body's look-at speed factor (kept when positive).
    void setLookAtSpeedFactor(float factor);
    // One body update on the spot with smoothing (cutscene keys).
    void forceLookAt();
    // With a spawn point whose reward is not given yet: every party member
    // with a state banks the reward as intermediate experience; given once.
    void rewardExperienceOnDeath();

    // --- spawn
    // The name of the spawn point that brought the character in.
    bool setSpawnName(const char* name);
    // The spawn point ("SpawnCharacter") of the character's world named by
    // the spawn name, or null.
    pgmGAcSpawnCharacter* getSpawnCharacter() const;
    // Whether the actor is a character whose spawn point's squad is squad.
    static bool isInSquad(gcoGameObject* actor, const pgmGAcSquad* squad);

    // --- life and death
    bool isDead() const;
    // Dead: the skill targets are cleared, the state dies (posting its death
    // events), and every character of the world drops this one from the
    // skill, GUI and ordered targets it resolves to. Alive: the state comes
    // back, the spawn point's squad (or the spawn point) receives
    // {5, 42, 0, 0, 0} and the death direction states go back to ANY.
    void setDead(bool dead);
    // Life to the fraction of its maximum, full concentration, no rage, alive.
    void revive(float lifeFraction);
    // The state initialised afresh (full gauges, default typed states), alive.
    void resetForRespawn();
    // Posts each of the definition's fight events to the host as
    // {5, code of its name (NONE when no code matches), its parameter text}.
    void postFightEvents() const;
    // The top of the collision capsule: position + (0, 0, height + z offset + 2 radius).
    CommonCore::zdVec3 getCapsuleTop() const;

    // --- frame
    // The per-frame character update: regeneration (while the character is
    // not dead: every 0.05 s a tick over the time since the last one), the
    // stun timer and the hit display.
    void update(float dt);
    // One regeneration step of dt seconds (part of update).
    void regenerate(float dt);
    float getRegenerationTimer() const { return m_regenerationTimer; }

    // --- editor and debug settings
    // Whether the per-frame update reads the player's input for this character.
    bool isInputTarget() const { return m_inputTarget; }
    void setInputTarget(bool on) { m_inputTarget = on; }
    // The debug dummy: a box at a local offset, and boxes at the named bones
    // (';'-separated) with their own offset, rotation (degrees) and size.
    struct DebugDummy
    {
        CommonCore::zdVec3 positioningBox;
        bool show = false;
        CommonCore::zdVec3 size{20.0f, 20.0f, 20.0f};
        CommonCore::zdString boneNames{"syncro"};
        CommonCore::zdVec3 position;
        CommonCore::zdVec3 rotation;
    };
    DebugDummy& getDebugDummy() { return m_debugDummy; }

    // The fight faction (0 allies, 1 enemies); -1 for a character that does
    // not fight. Characters of different factions are hostile.
    int32_t getFightFaction() const { return m_fightFaction; }
    void setFightFaction(int32_t faction) { m_fightFaction = faction; }

    static constexpr int32_t kTargetSlotCount = 9;
    // The body looks at the automatic target.
    static constexpr int32_t kLookAtTargetKind = pgmTargetKind_AUTO_TARGET;

private:
    // The slot of a kind 1 to 9, or -1.
    static int32_t slotOf(int32_t kind);
    void setObservedTarget(int32_t slot, gcoGameActor* actor);

    gcoGameActor* m_targets[kTargetSlotCount] = {};
    pgmCharacterState* m_characterState = nullptr;
    pgmGCoGraphicController* m_graphicController = nullptr;
    pgmBody* m_body = nullptr;
    pgmGCoCharacterActionController* m_actionController = nullptr;
    pgmGCoMovementController* m_movementController = nullptr;
    gcoGameComponent* m_equipment = nullptr;
    gcoGameComponent* m_inventory = nullptr;
    pliCharacter* m_characterElement = nullptr;
    int32_t m_controlKind = 0;
    float m_regenerationTimer = 0.0f;
    int32_t m_fightFaction = -1;
    CommonCore::zdString m_spawnName;
    CommonCore::zdString m_characterTag;
    bool m_inputTarget = false;
    DebugDummy m_debugDummy;
};
} // namespace ZendelGame
