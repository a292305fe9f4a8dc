#pragma once
// pgmGCoActionController: the component through which an actor plays
// actions. It holds the actor's action set, its stance, the action asked for
// (the current action), an idle action picked afresh every update, and the
// blender that turns them into host animations. Skills, behaviours, scripts
// and cutscenes ask it to play actions by definition, name or action type,
// to change stance and to stop actions; the action manager updates it once
// per frame; the host's animation events reach it through its actor.
//
// Characters use pgmGCoCharacterActionController; interactive objects and
// other animated actors use this class.
//
// Saved state: the section "PlayActionController" version 1 with
// "CurrentStance" and "DesiredStance" (stance names).

#include "Game/GameCore/gcoGameActorObserver.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Play/PlayGame/Actions/pgmActionBlender.h"
#include "Play/PlayGame/Actions/pgmActionSet.h"
#include "Play/PlayGame/Actions/pgmActionSimple.h"
#include "Play/PlayGame/Actions/pgmStanceMemo.h"

namespace CommonCore
{
struct zdLibBaseElement;
}

namespace ZendelGame
{
class gcoGameActor;
class pgmEffectContext;
struct gcoFrameData;
struct gcoGameEvent;

class pgmGCoActionController : public gcoGameComponent, public gcoGameActorObserver
{
    GCO_DECLARE_CLASS()

public:
    // Every blender slot.
    static constexpr int32_t kAllSlots = -1;
    // The slot mask of the single slot of a plain controller: DISPLACEMENT and ACTION.
    static constexpr int32_t kPlainSlotMask = 3;
    static constexpr int32_t kNoStance = pgmStanceMemo::kNoStance;

    explicit pgmGCoActionController(Zendel::zdiEngineId engineComponent = 0);
    ~pgmGCoActionController() override;

    static gcoGameObject* createWithArg(uintptr_t engineComponent);
    using gcoGameObject::destroy;

    // --- overrides
    // The component copy, then the action library and the stance.
    bool copyInto(gcoGameObject* target) const override;
    bool isDebugDisplayEnabled() const override;
    // The component's release; no current action; the own and spare actions
    // reset (releasing with the flag); the slots reset.
    void release(bool destroying) override;
    // Section "PlayActionController" version 1, then the component's.
    bool serialize(Zendel::zdiArchive& archive) override;
    // "CurrentStance" and "DesiredStance", then the level-object part.
    bool serializeState(Zendel::zdiArchive& archive) override;
    // Disabling releases; enabling a living actor replays the change to its
    // stored stance at once (from NORMAL, NOT_BLENDED).
    void applyEnabled(bool enabled) override;
    // A controller definition: one slot (DISPLACEMENT and ACTION), the action
    // set from its stances, its start stance.
    void applyLibraryElement() override;
    // The owner goes to the spare actions and to the blender and its slots.
    void onAttach() override;

    // --- the controller's operations
    // Offers the idle action (a random IDLE of the stance) and the current
    // action to the blender and blends every slot at the frame's time.
    // Nothing but emptying the offers on a paused frame (skipWork set).
    virtual void update(const gcoFrameData* frame);
    // When a slot finished since the last blend, blends again at once at
    // the time it finished; true then.
    virtual bool applyPendingBlend();
    // A host animation event for the blender.
    virtual void forwardAnimationEvent(const gcoGameEvent* event);
    // Reads the player's movement input; true here (nothing to read).
    virtual bool readMovementInput();
    // Builds the action set from a game-actor definition (one slot,
    // DISPLACEMENT and ACTION); null empties the set and drops the current
    // action.
    virtual void setActionLibrary(const CommonCore::zdLibBaseElement* definition);
    // The actions the controller carries changed; nothing here.
    virtual void onActionsChanged();
    // Stops the slots sharing a bit with mask whose action's priority is at
    // most maxPriority; then polls the current action.
    virtual void stopActionsByMask(int32_t mask, int32_t maxPriority, float blendTime);
    virtual void stopAction(pgmAction* action, float blendTime);
    virtual void stopActionsUpToPriority(int32_t maxPriority, float blendTime);
    // Stops the definitions of the set's entries of the stance (or ALL) and type.
    virtual void stopActionById(int32_t actionType, float blendTime);
    virtual void stopByAnimationHandle(int32_t handle, float blendTime);
    virtual void stopAllActions();
    // Plays the change towards a stance (LAST_DESIRED: the last desired
    // one); with `now` it plays and completes at once. Without a change
    // action the stance is set directly. Nothing for no stance or the
    // stance getStance reports.
    virtual void requestStance(int32_t stance, int32_t priority, int32_t blendMode, bool now);
    // Makes the action current (restarted); refused while an UNBREAKABLE
    // other action is current. stopSlotFirst stops the action's slot up to
    // its priority first.
    virtual void setCurrentAction(pgmAction* action, bool stopSlotFirst);
    // Fills the next spare action with the definition and makes it current;
    // nothing without definition. With an effect context, the effects of its
    // animations are launched in a container made from that context.
    virtual void playAction(const pliActionInfo* definition, bool stopSlotFirst, float startOffset, int32_t priority,
                            int32_t blendMode, const pgmEffectContext* effectContext = nullptr);
    // playAction with the definition of that id; the definition, or null
    // (and nothing done) when the name is unknown.
    virtual const pliActionInfo* playActionByName(const char* name, bool stopSlotFirst, float startOffset,
                                                  int32_t priority, int32_t blendMode,
                                                  const pgmEffectContext* effectContext = nullptr);
    // playAction with the set's definition of that type in the stance.
    virtual const pliActionInfo* playActionById(int32_t actionType, bool stopSlotFirst, float startOffset,
                                                int32_t priority, int32_t blendMode,
                                                const pgmEffectContext* effectContext = nullptr);
    // Something was played; nothing here.
    virtual void onActionPlayed();
    // Offers the idle and the current action and blends the slots of mask.
    virtual void blend(int32_t mask, float time);
    // The action library's definition of that id, or null.
    virtual const pliActionInfo* findActionData(const char* name);
    // Seconds the action of that id plays (the entries up to the first
    // weighted one, each cut to its duration); 0 when unknown.
    virtual float getActionDuration(const char* name);
    // The stance a playing animation declares (a stance effect in its
    // effect set), else the stored one.
    virtual int32_t getStance();
    // The action is no longer current or held by a slot; true when either
    // changed something.
    virtual bool forgetAction(pgmAction* action);
    // The current action; an ENDED one is dropped (and still answered).
    virtual pgmAction* pollRequestedAction();

    // --- non-virtual
    // playActionByName(name, true, delay, NORMAL, FROM_INFO).
    const pliActionInfo* playActionByNameDefault(const char* name);
    // Plays the definition in its slot and completes it at once (every
    // action stopped afterwards).
    // Plays the definition at once (its slot stopped first, blended without
    // time), stops everything again and has the owner's effects handle the
    // stop at once.
    void playActionNow(const pliActionInfo* definition, const pgmEffectContext* effectContext = nullptr);
    // Every slot's animation cuts its effects; the owner's effect controller
    // handles the request at once.
    void requestStopEffects();
    const pliActionInfo* playActionNowByName(const char* name);
    // LAST_DESIRED stands for the last desired stance; ALERTED and OFFENSIVE
    // become the last desired stance. The owner hears {5, 26}.
    void setStance(int32_t stance);
    int32_t getStoredStance() const { return m_stance; }
    int32_t getLastDesiredStance() const { return m_lastDesiredStance; }
    void setLastDesiredStance(int32_t stance) { m_lastDesiredStance = stance; }
    // NORMAL, and OFFENSIVE as the last desired stance.
    void resetStances();
    // The change action requestStance would play towards the stance.
    const pliActionInfo* findStanceChangeAction(int32_t stance);
    // True without current action or for a priority at least its own.
    bool canInterrupt(int32_t priority) const;
    // Not moving stops the DISPLACEMENT slot (up to UNBREAKABLE).
    void setMoving(bool moving);
    bool isMoving() const { return m_moving; }
    // A controller whose actor is not alive any more (a kill that does not
    // let the body move on) stops its DISPLACEMENT slot up to UNBREAKABLE.
    void setAlive(bool alive);
    bool isAlive() const { return m_alive; }
    bool hasStance(int32_t stance, bool exactStance) const { return m_actionSet.hasStance(stance, exactStance); }
    bool hasAction(int32_t stance, int32_t actionType) const { return m_actionSet.hasAction(stance, actionType); }

    pgmAction* getCurrentAction() const { return m_currentAction; }
    pgmActionBlender& getBlender() { return m_blender; }
    // The path debug view of this controller ("FOLLOW\DebugPath").
    bool getDebugPath() const { return m_debugPath; }
    void setDebugPath(bool on) { m_debugPath = on; }
    const pgmActionSet& getActionSet() const { return m_actionSet; }
    const CommonCore::zdLibBaseElement* getActionLibrary() const { return m_libraryDefinition; }
    // The spare action the next playAction fills.
    pgmActionSimple& getNextSpare() { return m_spareActions[nextSpareIndex()]; }
    // The owner as an actor, or null.
    gcoGameActor* getOwnerActor() const;
    // Start offset of actions played by name by default.
    float getDelay() const { return m_delay; }
    void setDelay(float delay) { m_delay = delay; }

    // A paused frame: nothing plays on.
    static bool isPaused(const gcoFrameData* frame);

protected:
    int32_t nextSpareIndex() const { return ((m_spareToggle - 1) % 2 + 2) % 2; }
    // The update of an action in the frame's context; flips the spare
    // toggle when the action is the spare the next playAction would fill.
    void updateAction(pgmAction& action, const gcoFrameData* frame);
    // The stance a stance effect of the entries of the definition declares
    // (the last one found), or kNoStance.
    int32_t findDeclaredStance(const pliActionInfo* definition);
    // The stance the animation's entry declares; kNoStance without entry.
    int32_t entryStance(const pgmActionAnimation& animation);
    // The kept stances are emptied when the libraries changed since they
    // were taken.
    void dropStaleStances();
    // The action's reset (releasing: the controller forgets it too).
    void releaseAction(pgmAction& action, bool releasing);
    // One update of the owner's effect controller with a frame without time.
    void updateOwnerEffectsNow();

    // The fields follow in lines by who reads them (the controller starts
    // a line, its fields the line after the component's): the current
    // action, the stored stance and the kept stances below fill the first,
    // which every stance question reads (the stance is asked several times
    // a frame from several passes, the sliced update first) and every
    // update; the blender fills the next; then what an update reads of its
    // own, then the memo, the library and the actions, whose lines are read
    // when they play.
    pgmAction* m_currentAction = nullptr;
    int32_t m_stance;
    // The libraries' generation (the stance memos') the kept stances below
    // were taken under; a new one empties them all.
    uint32_t m_keptStanceGeneration = 0;
    // The stance the entry each slot plays declares, by slot index. A slot
    // keeps its entry for many frames while its stance is asked several
    // times a frame: the answer stands until the slot's definition or entry
    // index changes, which is all the entry follows from. An emptied answer
    // (no definition) is that of a record without definition, so it needs
    // no mark of its own. Slots past the room (a character has three), and
    // entry indexes or stances that do not fit the short fields, ask the
    // memo. The short fields keep the kept stances in the first line.
    static constexpr int32_t kSlotStanceRoom = 3;
    const pliActionInfo* m_slotStanceData[kSlotStanceRoom] = {};
    // The stance findDeclaredStance last answered and its definition (null:
    // none kept): a character asks for its current action's on every
    // stance question, and the action stays for many of them.
    const pliActionInfo* m_keptDefinition = nullptr;
    int16_t m_slotStanceEntry[kSlotStanceRoom] = {-1, -1, -1};
    int16_t m_slotStanceValue[kSlotStanceRoom] = {kNoStance, kNoStance, kNoStance};
    int16_t m_keptDefinitionStance = kNoStance;
    // Whether the action a subclass plays besides the slots' and the
    // current one (a character's reactive action) may hold a definition:
    // false only while it holds none, so a stance question skips that
    // action's line then. Only the subclass that plays it sets it.
    bool m_reactiveMayDeclare = false;
    pgmActionBlender m_blender;
    pgmActionSet m_actionSet;
    bool m_debugPath = false;
    bool m_moving = true;
    bool m_alive = true;
    int32_t m_spareToggle = 0;
    int32_t m_lastDesiredStance;
    float m_delay = 0.0f;
    // The stances the entries and definitions played here declare.
    pgmStanceMemo m_stanceMemo;
    const CommonCore::zdLibBaseElement* m_libraryDefinition = nullptr;
    pgmActionSimple m_ownAction;
    pgmActionSimple m_spareActions[2];
};

// The actor's action controller: a character's cached one, else its
// component of the class (subclasses included); null without.
pgmGCoActionController* pgmGetActionController(gcoGameActor* actor);
// The stance the actor's action controller reports; NORMAL without actor
// or controller.
int32_t pgmGetActorStance(gcoGameActor* actor);
} // namespace ZendelGame
