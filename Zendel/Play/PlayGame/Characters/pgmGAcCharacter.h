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
#include "Play/PlayCinematic/pciDialogVoice.h"
#include "Play/PlayGame/Characters/pgmCharacterResources.h"
#include "Play/PlayGame/Fights/pgmTargetSelection.h"

namespace CommonCore
{
class zdResourceHandler;
}

namespace Zendel
{
class zdiDebugDrawService;
class zdiEngineObject;
class zdiWorld;
using zdiBodyHandle = uint32_t;
} // namespace Zendel

namespace ZendelGame
{
struct gcoFrameData;
class pgmBody;
class pgmCharacterState;
class pgmGCoGraphicController;
class pgmGCoCharacterActionController;
class pgmGCoEquipment;
class pgmGCoEffectController;
class pgmEquipmentWeapon;
class pgmGCoMovementController;
class pgmGCoSkillController;
class pgmGCoSkillTreeController;
class pgmGCoInteractionController;
class pgmGCoBehaviourController;
struct pliCharacter;
class pgmGAcSpawn;
class pgmGAcSpawnCharacter;
class pgmGAcSpawnCompanion;
class pgmGAcSquad;
class gcoGameComponent;
struct pliSkill;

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

// What moves the skill controller's auto-attack mode.
enum pgmAutoAttackEvent : int32_t
{
    pgmAutoAttackEvent_FIGHT_ENGAGED = 0,
    pgmAutoAttackEvent_INPUT_STACK = 1,
    pgmAutoAttackEvent_INPUT_DESTACK = 2,
    pgmAutoAttackEvent_RECEIVE_DAMAGE = 3,
    pgmAutoAttackEvent_TARGET_DEAD = 4,
    pgmAutoAttackEvent_ASSIST_DEFENSIVE_ATTACK = 5,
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
    // null; null for null. Inline, and the class records compared directly:
    // every character question of a crowded frame starts here.
    static pgmGAcCharacter* fromActor(gcoGameObject* object)
    {
        return object && gcoGameObjectDefinition::isKindOf(object->getClassDefinition(), &s_classDefinition)
                   ? static_cast<pgmGAcCharacter*>(object)
                   : nullptr;
    }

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
    // The base pass; with the debug dummy shown, a green box of 20 at the
    // positioning box (local to the character); then drawDebug.
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;
    // The base pass; without movement controller false. The graphic
    // controller's details; with the fight manager's state switch, the
    // state's debug text; with the movement manager's debug switch, the
    // velocity (green) and 50 times the last move (red) from 150 above the
    // character. Answers the base pass run again.
    bool drawDebug(const float* transform, uint32_t* debugFlags) override;
    // The host's animation events go to the action controller.
    void onAnimationEvent(const gcoGameEvent* event) override;
    // The look is built again and the actions told; the model files of the
    // definition are registered on the character's streaming item, which
    // waits inactive until asked for.
    void registerStreamingResources() override;
    // The base part's items, then the character's own streaming item.
    void collectStreamingItems(StreamingItemArray& list, StreamingItemArray& items) override;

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
    // The largest melee range (pgmGetMeleeRange) of any character now, at
    // least 0: read from the definitions characters are bound to, so a range
    // changed in a definition counts at once. Walks over a crowd turn far
    // candidates away with it before reading their own. False when it cannot
    // be told: more definitions in use than the table holds, or one whose
    // range is negative or not finite.
    static bool getMeleeRangeBound(float& bound);
    // The control kind copied from the definition (1: direct control).
    int32_t getControlKind() const { return m_controlKind; }

    // --- components
    // The character's state component, cached when its components are made
    // (null before). The actor does not own it: the component goes with the
    // engine object it is bound to.
    pgmCharacterState* getCharacterState() const { return m_characterState; }
    void setCharacterState(pgmCharacterState* state);
    // The action controller, cached like the state (null before).
    pgmGCoCharacterActionController* getActionController() const { return m_actionController; }
    void setActionController(pgmGCoCharacterActionController* controller) { m_actionController = controller; }
    // The equipment and inventory components, found (not made) by initComponents.
    pgmGCoEquipment* getEquipment() const { return m_equipment; }
    // The effect controller initComponents found, while it stays this
    // character's (it forgets itself when it leaves or is released); null
    // when there was none then.
    pgmGCoEffectController* getEffectController() const { return m_effectController; }
    void forgetEffectController(const pgmGCoEffectController* controller)
    {
        if (m_effectController == controller)
            m_effectController = nullptr;
    }
    // The weapon items worn in the main hand / off hand; null without.
    pgmEquipmentWeapon* getMainHandWeapon() const;
    pgmEquipmentWeapon* getOffHandWeapon() const;
    // A player's equipment moves to the previous / next of its prepared
    // sets, wrapping around; other equipments have no sets.
    void selectPreviousEquipmentSet();
    void selectNextEquipmentSet();
    // The movement controller, cached when the components are made (with
    // its gravity and look-at stages and its body); null before or without.
    pgmGCoMovementController* getMovementController() const { return m_movementController; }
    void setMovementController(pgmGCoMovementController* controller) { m_movementController = controller; }
    // Whether other characters can push this one (the movement controller's).
    void setPushable(bool on);
    gcoGameComponent* getInventory() const { return m_inventory; }
    // The skill controller, cached when the components are made (null
    // before or without); it is handed the action controller and, with each
    // definition, the definition's skill sets.
    pgmGCoSkillController* getSkillController() const { return m_skillController; }
    // Caches another skill controller, handing it the action controller.
    void setSkillController(pgmGCoSkillController* controller);
    // The skill-tree controller, cached when the components are made (null
    // before or without); it follows the definition (setCharacterElement).
    pgmGCoSkillTreeController* getSkillTreeController() const { return m_skillTreeController; }
    void setSkillTreeController(pgmGCoSkillTreeController* controller) { m_skillTreeController = controller; }
    // The interaction controller, cached when the components are made (null
    // before or without); it takes the definition's interactions and those
    // of the spawn point and its squad (setCharacterElement). While its
    // fight-offer flag is set the character regenerates.
    pgmGCoInteractionController* getInteractionController() const { return m_interactionController; }
    void setInteractionController(pgmGCoInteractionController* controller) { m_interactionController = controller; }
    // The behaviour controller (the character's AI), cached when the
    // components are made (null before or without); it builds its tree from
    // each definition the character takes.
    pgmGCoBehaviourController* getBehaviourController() const { return m_behaviourController; }
    void setBehaviourController(pgmGCoBehaviourController* controller) { m_behaviourController = controller; }
    // Re-derives what the components take from the character: the fight-
    // offer flag := the controller holds a FIGHT interaction (its conditions
    // not evaluated); then the behaviours with nothing to do on a character
    // that offers no fight are dropped. Also run on the level event 6.
    virtual void refreshComponents();

    // --- targets
    // Kinds 1, 2 and 4 fall back on each other (CURRENT_SKILL: LAST_ORDERED,
    // GUI_SELECTION; GUI_SELECTION: LAST_ORDERED, CURRENT_SKILL; LAST_ORDERED:
    // CURRENT_SKILL, GUI_SELECTION); kinds 3 and 5 to 9 answer their slot;
    // other kinds null.
    gcoGameActor* getTargetByType(int32_t kind) const;
    // Replaces the slot of a kind 1 to 9 (others ignored), observing the new
    // occupant and no longer the old one. The locked target is announced by
    // a sound: "ui_ingame_target_select" for an actor, else
    // "ui_ingame_target_deselect" (also when the slot was empty).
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
    // The look after a definition or equipment change: the scene model built
    // again (persistent with the flag) and the actions told; with the flag
    // also enablePhysicsBody.
    void refreshAppearance(bool flag);
    // The animated model instance from the definition (what the host plays
    // the character's animations on), then the body's pose snapped.
    virtual void enablePhysicsBody();
    // The look-at sites cleared and the rigid body taken out of the world.
    virtual void disablePhysicsBody();
    // The character disabled meanwhile: what the definition needs loaded at
    // once (without models), the streaming item emptied, registered again
    // and asked for, the host's animations refreshed; enabled as before.
    void reloadResources();
    pgmCharacterResources& getResources() { return m_resources; }
    // The host's rigid body of the character (its movement controller's
    // capsule); 0 without one.
    Zendel::zdiBodyHandle getRigidBody() const;
    // The flag is kept. With the definition's ragdoll file and a rigid body:
    // on, every action stops, the host loads the ragdoll when the body has
    // none, the body goes limp and neither moves by the game nor looks at
    // things; off gives the body back to the game.
    void setRagdollEnabled(bool enable);
    bool isRagdollEnabled() const { return m_ragdollEnabled; }
    // Completes a player character just spawned into a level: its look,
    // model instance and actions, as on a spawn.
    void finishPlayerSpawn();
    // The frame's body update (the movement manager's look pass, after the
    // moves): smoothed over the frame's time step, the body faces the
    // movement's facing direction and looks along the look direction the
    // pass has just computed. Without a movement controller: the forward
    // direction and the look towards the look-at target.
    void updateBody(const gcoFrameData* frameData);
    // The actor the body turns to (the automatic target); null: ahead.
    gcoGameActor* getLookAtTarget() const;
    void setLookAtTarget(gcoGameActor* actor) { setTargetByType(kLookAtTargetKind, actor); }
    // Where the body looks: towards the look-at target's look position, else
    // straight ahead (the forward direction).
    CommonCore::zdVec3 getLookDirection() const;
    // The body's look-at speed factor (kept when positive).
    void setLookAtSpeedFactor(float factor);
    // The speed factor, and the movement's look-at actor (cutscene keys).
    void setLookAtSpeedFactorAndActor(float factor, gcoGameActor* actor);
    // One body update on the spot with smoothing (cutscene keys).
    void forceLookAt();
    // With a spawn point whose reward is not given yet: every party member
    // with a state banks the reward as intermediate experience; given once.
    void rewardExperienceOnDeath();
    // --- target selection
    // The next GUI target by pgmSelectNextTarget (direction 0: the best, 1:
    // next, 2: previous). On success GUI_SELECTION takes it, the selection
    // sound plays and the next selection may continue the cycle; without a
    // candidate nothing changes.
    void selectGuiTarget(int32_t direction);
    // A locked target that is no longer a valid enemy within 3000 of edge
    // distance gives way to the best enemy around its direction (within 63
    // degrees and 2500), or to none.
    void refreshLockedTarget();
    // Direction 0 with an automatic target locks it. Otherwise, with a lock,
    // the living enemy whose direction is angularly nearest to the locked
    // one's, clockwise of it (1), counter-clockwise (2) or on either side
    // (0), becomes the lock; nothing when there is none.
    void cycleLockedTarget(int32_t direction);
    // The target of a kind becomes the best character of the mode around the
    // character's facing (the camera's during the tactical pause) within a
    // quarter turn (around the direction the player pushes the character,
    // when it does) and the skill's maximum range (2000 without skill; a skill
    // without range finds nobody); none clears it.
    void autoTarget(const pliSkill* skill, int32_t kind, int32_t mode);
    // --- player control
    // The player's input of the frame, for a character that takes it: nothing
    // while the control is suspended (1); a character of direct control runs
    // updateDirectControls, any other updateSkillControls.
    virtual void updateByControl(float dt);
    // Skill control (needs the skill controller): the movement input is
    // read; RESET_TARGET held makes the next GUI target selection start
    // afresh; SWITCH_TARGET1 (or the scroll wheel up) selects the previous
    // GUI target, SWITCH_TARGET2 (or the wheel down) the next. Unless the
    // main actions are blocked, ACTION1 launches the ATTDAMAGE shortcut
    // (selecting the best GUI target first when the character aims at
    // nothing), else the first shortcut slot whose command is held is
    // launched; a launch turns the automatic attacks on. CANCEL drops the
    // last queued skill (or ends the current one) and turns them off. A
    // current skill of the artificial intelligence ends when the character
    // is moved, and moving turns the automatic attacks off.
    void updateSkillControls();
    // Direct control: the movement input is read. While fight inputs are
    // allowed and no order of the tactical pause is queued, the frame's
    // shortcut slot (the main actions only unless blocked) replaces the
    // queued skills: an attack or push in stance NORMAL or CHARGE only plays
    // the stance's TO_OFFENSIVE action beside the current one, any other
    // slot launches its skill; a roll without evasion stops the actions
    // first and may cut a running action. A living character that can be
    // interrupted sprints (stance CHARGE) while TQX_SPRINT is held out of
    // fights in stance NORMAL or CHARGE, and walks again (NORMAL) when it is
    // released. Then, with fight inputs: TQX_BLOCK held blocks (stance
    // BLOCKING) in a stance other than NORMAL, STEALTH or CHARGE, an action
    // running in BLOCKING knocks it back to the last desired stance and
    // latches the block off until the input is released or no action runs;
    // TOGGLE_STEALTH enters or leaves STEALTH through the change action;
    // TQX_LOCK_TARGET locks the automatic target, or releases a lock; with a
    // lock held before that press, SWITCH_TARGET2 (pressed, pushed below
    // -0.5, or the wheel up) switches it counter-clockwise and
    // SWITCH_TARGET1 (held, pressed, or the wheel down) clockwise.
    void updateDirectControls(float dt);
    // While it is 1 the character ignores the player's input: the input mode
    // (pliLibEInputMode: 0 NORMAL, 1 NO_INPUT) the input-mode effect sets.
    int32_t getControlSuspension() const { return m_controlSuspension; }
    void setControlSuspension(int32_t suspension) { m_controlSuspension = suspension; }

    // Whether the next GUI target selection continues the current cycle.
    bool getContinueCycling() const { return m_continueCycling; }
    void setContinueCycling(bool on) { m_continueCycling = on; }
    const pgmTargetCyclingState& getCyclingState() const { return m_cyclingState; }

    // --- camera
    // Whether the world's game state names this character as the camera's target.
    bool isCameraTarget() const;
    // The world's game state takes this character as the camera's target
    // (nothing without game state).
    void makeCameraTarget();

    // --- spawn
    // The name of the spawn point that brought the character in.
    bool setSpawnName(const char* name);
    // The spawn point ("SpawnCharacter") of the character's world named by
    // the spawn name, or null.
    pgmGAcSpawnCharacter* getSpawnCharacter() const;
    // The companion spawn ("SpawnCompanion") of the character's world named
    // by the spawn name, or null.
    pgmGAcSpawnCompanion* getSpawnCompanion() const;
    // The spawn point that brought the character in, else its companion
    // spawn; null without either.
    pgmGAcSpawn* getSpawn() const;
    // Whether the actor is a character whose spawn point's squad is squad.
    static bool isInSquad(gcoGameObject* actor, const pgmGAcSquad* squad);

    // --- life and death
    // Whether the state says the character is dead (not without a state).
    // A state the character owns keeps this answer and canBeControlled's
    // here (see keepStateAnswers), so that the askers of other fighters
    // read them from the line that leads them to the state; another state
    // is asked.
    bool isDead() const;
    // Whether the state lets the character be controlled (yes without a
    // state), kept and asked the same way.
    bool canStateBeControlled() const;
    // Called by the state the character owns and holds whenever what
    // decides its isDead or its canBeControlled changes.
    void keepStateAnswers(bool dead, bool controllable)
    {
        m_stateAnswers = static_cast<uint8_t>((dead ? kKeptDead : 0) | (controllable ? kKeptControllable : 0));
    }
    // Dead: the skill targets are cleared, the state dies (posting its death
    // events), and every character of the world drops this one from the
    // skill, GUI and ordered targets it resolves to. Alive: the state comes
    // back, the spawn point's squad (or the spawn point) receives
    // {5, 42, 0, 0, 0} and the death direction states go back to ANY.
    // The action controller drops its displacement order and stops moving
    // the dead (unless a DYING stance is to play) and the movement controller leaves them out of the
    // characters' collisions.
    void setDead(bool dead);
    // Life to the fraction of its maximum, full concentration, no rage, alive,
    // moving again and back to stance NORMAL.
    void revive(float lifeFraction);
    // The state initialised afresh (full gauges, default typed states), alive.
    void resetForRespawn();
    // Posts each of the definition's fight events to the host as
    // {5, code of its name (NONE when no code matches), its parameter text}.
    void postFightEvents() const;
    // The top of the collision capsule: position + (0, 0, height + z offset + 2 radius).
    CommonCore::zdVec3 getCapsuleTop() const;
    // Where an interaction prompt stands: 30 above the head (the graphic
    // controller's head position), else the capsule top.
    CommonCore::zdVec3 getPromptAnchor() const;
    // A dead character plays its action REVIVE_SOLO (its lying pose).
    void playDeathIfDead();
    // Ends one running effect of the entry "effect_skill_melee_overspeed"
    // (a cutscene starting ends the controlled character's overspeed).
    void endMeleeOverspeedEffect();
    // Launches the library effect "effect_skill_melee_overspeed" on the
    // character (nothing without an effect controller): a cutscene starting
    // gives the controlled character its overspeed.
    void playMeleeOverspeedEffect();
    // Moves the skill controller's auto-attack mode (0 assist, 1 on, 2 off):
    // an engaged fight sets assist (not for the controlled character), an
    // input stacked or damage received turns it on from assist or off, an
    // input destacked turns it off from assist or on, a dead target turns it
    // off from on, a defensive attack of an assist turns it off. Engaging and
    // stacking also forget the last aggressors.
    void onAutoAttackEvent(int32_t event);
    // The game-state manager is asked to hand control in the character's
    // world to the party member the game state picks (the controlled one
    // while alive and controllable, else the next that is).
    void requestControlSwitch();

    // --- frame
    // The per-frame character update: for a character of direct control the
    // locked target is refreshed and the automatic targets (enemy, companion)
    // recomputed; the player's input for an input target; then regeneration (while the character is not dead: every
    // 0.05 s a tick over the time since the last one), the stun timer and
    // the hit display.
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
    // The editor's debug voice ("DEBUG\\DebugVoice"): "DLG_<dialog>_<line>"
    // plays the event of that text from the voice bank of (dialog, line);
    // "<dialog>#<line>#<event>" names the three parts. The voice playing is
    // stopped first; an empty text only stops it.
    void debugPlayVoice(const char* text);
    const char* getDebugVoiceText() const { return m_debugVoiceText.c_str() ? m_debugVoiceText.c_str() : ""; }
    const pciDialogVoice& getDebugVoice() const { return m_debugVoice; }

    // The furtive flag: the character moves unseen (written by the furtive
    // skill effect, read by the Furtive condition). Not saved.
    bool isFurtive() const { return m_furtive != 0; }
    void setFurtive(bool furtive) { m_furtive = furtive ? 1 : 0; }

    static constexpr int32_t kTargetSlotCount = 9;
    // The body looks at the automatic target.
    static constexpr int32_t kLookAtTargetKind = pgmTargetKind_AUTO_TARGET;

private:
    // The skill of the shortcut slot launched at the best target as the
    // player launches (nothing without skill).
    void launchShortcut(int32_t slot);
    // The debug dummy's blue boxes at the named bones (';'-separated) with
    // their axes as lines of five times the dummy size.
    void drawDummyBones(Zendel::zdiDebugDrawService& draw) const;
    // The slot of a kind 1 to 9, or -1.
    static int32_t slotOf(int32_t kind);
    void setObservedTarget(int32_t slot, gcoGameActor* actor);
    // The table of definitions in use: one more character bound to next,
    // one less to previous (null counts nothing).
    static void noteDefinitionUse(const pliCharacter* previous, const pliCharacter* next);
    // Every character of the world drops this one from the skill, GUI and
    // ordered targets it resolves to (kinds 1, 2, 4, each tested after the
    // clearing done for the one before).
    void dropFromOthersTargets();
    // The skill controller's current skill ends (REVIVE_OR_DEAD).
    void stopSkillForLifeChange();

    int32_t m_controlSuspension = 0;
    // Holds the block input off after an action knocked the character out of blocking.
    bool m_blockLatch = false;
    gcoGameActor* m_targets[kTargetSlotCount] = {};
    pgmTargetCyclingState m_cyclingState;
    bool m_continueCycling = false;
    // What update reads every frame, together: the flags and the timer,
    // the components, the debug voice's handles.
    bool m_inputTarget = false;
    // The state's answers as it keeps them here (alive and controllable
    // without a state), or kAskState while the state held is not the
    // character's own.
    static constexpr uint8_t kKeptDead = 1;
    static constexpr uint8_t kKeptControllable = 2;
    static constexpr uint8_t kAskState = 4;
    uint8_t m_stateAnswers = kKeptControllable;
    int32_t m_controlKind = 0;
    float m_regenerationTimer = 0.0f;
    pgmCharacterState* m_characterState = nullptr;
    pgmGCoGraphicController* m_graphicController = nullptr;
    pgmBody* m_body = nullptr;
    pgmGCoCharacterActionController* m_actionController = nullptr;
    pgmGCoMovementController* m_movementController = nullptr;
    pgmGCoSkillController* m_skillController = nullptr;
    pgmGCoSkillTreeController* m_skillTreeController = nullptr;
    pgmGCoInteractionController* m_interactionController = nullptr;
    pciDialogVoice m_debugVoice;
    pgmGCoBehaviourController* m_behaviourController = nullptr;
    pgmGCoEquipment* m_equipment = nullptr;
    pgmGCoEffectController* m_effectController = nullptr;
    gcoGameComponent* m_inventory = nullptr;
    pliCharacter* m_characterElement = nullptr;
    CommonCore::zdString m_spawnName;
    CommonCore::zdString m_characterTag;
    bool m_ragdollEnabled = false;
    DebugDummy m_debugDummy;
    CommonCore::zdString m_debugVoiceText;
    uint8_t m_furtive = 0;
    pgmCharacterResources m_resources{this};
};

// What a character of the definition named `name` needs, handed to the
// handler: nothing unless it names a character definition. Mode 0 and 1:
// its resources with the models; mode 2: without; then what the behaviours
// of the definition and of the spawn point (a character spawn) play. (The
// skill tree's, equipment's and footsteps' resources belong to classes of
// their own.)
void pgmApplyCharacterTemplate(CommonCore::zdResourceHandler& handler, const char* name, Zendel::zdiWorld* world,
                               gcoGameActor* spawn, int32_t mode);
} // namespace ZendelGame
