#pragma once
// pgmSkill ("Skill"): one use of a skill definition by one character. The
// skill manager makes it for a definition and a launch context; the
// character's skill controller queues it, starts it, steps it each frame with
// the controller's state, has it choose its action steps (the definition's
// launchers) one after the other and ends it with a reason. The skill keeps
// what one use needs: its target, where the character must stand (a distance
// band or a place relative to the target), its delays and patience, the
// attack results against its target and the actors of its area, the costs
// already paid, the line-of-sight test and the life controller that keeps the
// effects of its current step alive.
//
// The charge, the cross and the go-to derive from it and override part of
// its virtual operations.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdVec3.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameObject.h"
#include "Play/PlayGame/Fights/pgmAttackResult.h"
#include "Play/PlayGame/Effects/pgmEffectContext.h"
#include "Play/PlayGame/Effects/pgmEffectLifeControllerObserver.h"
#include "Play/PlayGame/Camera/pgmRaycastRange.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"

namespace ZendelGame
{
class gcoGameActor;
class pgmEffectContainer;
class pgmSkillEffectLifeController;
struct gcoFrameData;
struct pgmDisplacementOrder;
struct pliActionSkillSet;
struct pliSkill;

// The skill controller's states, which the skill's update is given.
enum pgmSkillControllerState : int32_t
{
    pgmSkillControllerState_IDLE = 0,
    pgmSkillControllerState_SKILL_STARTING = 1,
    pgmSkillControllerState_SKILL_GETTING_READY = 2,
    pgmSkillControllerState_SKILL_PLAYING = 3,
    pgmSkillControllerState_STAY_CLOSE_SPAWN_INIT = 4,
    pgmSkillControllerState_STAY_CLOSE_SPAWN = 5,
};

// Launch flags a skill carries.
enum pgmSkillLaunchFlag : int32_t
{
    // No positioning; with ray-cast mode 1 the line of sight must be proved.
    pgmSkillLaunchFlag_IN_PLACE = 1,
    // Ordered through the tactical pause.
    pgmSkillLaunchFlag_FROM_PAUSE = 2,
    // Launched by the artificial intelligence.
    pgmSkillLaunchFlag_FROM_AI = 4,
};

// Why a skill ended (the skill controller's last clear reason). From 27 on
// a launch check's failure code plus 26.
enum pgmSkillEndReason : int32_t
{
    pgmSkillEndReason_NONE = 0,
    pgmSkillEndReason_DTOR = 1,
    pgmSkillEndReason_DEACTIVATED = 2,
    pgmSkillEndReason_FIGHT_END = 3,
    pgmSkillEndReason_IMPACT = 4,
    pgmSkillEndReason_REVIVE_OR_DEAD = 5,
    pgmSkillEndReason_SKILL_CANCEL = 6,
    pgmSkillEndReason_SKILL_INTERRUPT = 7,
    pgmSkillEndReason_SKILL_INTERRUPT_BY_OPPORTUNITY = 8,
    pgmSkillEndReason_SKILL_SKIP = 9,
    pgmSkillEndReason_SKILL_GIVE_UP = 10,
    pgmSkillEndReason_SKILL_CONDITION_NOT_REACHABLE = 11,
    pgmSkillEndReason_SKILL_DISPLACEMENT_PATH_NOT_FOUND = 12,
    pgmSkillEndReason_SKILL_DISPLACEMENT_TARGET_INVALID = 13,
    pgmSkillEndReason_SKILL_ENDED = 14,
    pgmSkillEndReason_SKILL_DEAD_ON_START = 15,
    pgmSkillEndReason_SKILL_MUST_STAY_CLOSE = 16,
    pgmSkillEndReason_SKILL_NO_ACTION_AVAILABLE = 17,
    pgmSkillEndReason_SKILL_RESET_AT_SPAWN = 18,
    pgmSkillEndReason_LAUNCH_NEXT_SKILL_BEFORE_SKILL_END = 19,
    pgmSkillEndReason_CINEMATIC_STARTED = 20,
    pgmSkillEndReason_BEHAVIOUR_CLEAR_SKILL_NEEDED = 21,
    pgmSkillEndReason_BERSERK_START = 22,
    pgmSkillEndReason_FIGHT_HATCH_TELEPORT = 23,
    pgmSkillEndReason_URGENT_PARRY = 24,
    pgmSkillEndReason_MUST_GO_TO_OFFENSIVE = 25,
    pgmSkillEndReason_FALSE_BECAUSE_START = 26,
    pgmSkillEndReason_NOT_IN_SIGHT = 35,
};

// The end reasons by name (the debug views').
inline constexpr CommonCore::zdEnumDictionaryEntry pgmSkillEndReasonEnumDict[] = {
    {"NONE", 0},
    {"DTOR", 1},
    {"DEACTIVATED", 2},
    {"FIGHT_END", 3},
    {"IMPACT", 4},
    {"REVIVE_OR_DEAD", 5},
    {"SKILL_CANCEL", 6},
    {"SKILL_INTERRUPT", 7},
    {"SKILL_INTERRUPT_BY_OPPORTUNITY", 8},
    {"SKILL_SKIP", 9},
    {"SKILL_GIVE_UP", 10},
    {"SKILL_CONDITION_NOT_REACHABLE", 11},
    {"SKILL_DISPLACEMENT_PATH_NOT_FOUND", 12},
    {"SKILL_DISPLACEMENT_TARGET_INVALID", 13},
    {"SKILL_ENDED", 14},
    {"SKILL_DEAD_ON_START", 15},
    {"SKILL_MUST_STAY_CLOSE", 16},
    {"SKILL_NO_ACTION_AVAILABLE", 17},
    {"SKILL_RESET_AT_SPAWN", 18},
    {"LAUNCH_NEXT_SKILL_BEFORE_SKILL_END", 19},
    {"CINEMATIC_STARTED", 20},
    {"BEHAVIOUR_CLEAR_SKILL_NEEDED", 21},
    {"BERSERK_START", 22},
    {"FIGHT_HATCH_TELEPORT", 23},
    {"URGENT_PARRY", 24},
    {"MUST_GO_TO_OFFENSIVE", 25},
    {"FALSE_BECAUSE_START", 26},
    {"SOMETHING_NOT_YET_DEFINED", 27},
    {"NOT_ENOUGH_LIFE", 28},
    {"NOT_ENOUGH_CONCENTRATION", 29},
    {"NOT_ENOUGH_RAGE", 30},
    {"NOT_ENOUGH_ITEMS", 31},
    {"NEED_A_TARGET", 32},
    {"NOT_IN_RANGE", 33},
    {"NOT_IN_STANCE", 34},
    {"NOT_IN_SIGHT", 35},
    {"NOT_IN_ALIVE_VALUE", 36},
    {"IMPOSSIBLE_IN_FIGHT", 37},
    {"IMPOSSIBLE_NOT_IN_FIGHT", 38},
    {"NOT_ATTRIBUTE_VALUE", 39},
    {"NOT_CHARACTER_POINT", 40},
    {"GENERIC_CONDITION", 41},
    {nullptr, 0},
};

// The skill controller's states by name.
inline constexpr CommonCore::zdEnumDictionaryEntry pgmSkillControllerStateEnumDict[] = {
    {"IDLE", pgmSkillControllerState_IDLE},
    {"SKILL_STARTING", pgmSkillControllerState_SKILL_STARTING},
    {"SKILL_GETTING_READY", pgmSkillControllerState_SKILL_GETTING_READY},
    {"SKILL_PLAYING", pgmSkillControllerState_SKILL_PLAYING},
    {"STAY_CLOSE_SPAWN_INIT", pgmSkillControllerState_STAY_CLOSE_SPAWN_INIT},
    {"STAY_CLOSE_SPAWN", pgmSkillControllerState_STAY_CLOSE_SPAWN},
    {nullptr, 0},
};

class pgmSkill : public gcoGameObject, public pgmEffectLifeControllerObserver
{
    GCO_DECLARE_CLASS()

public:
    // Positioning modes.
    static constexpr int32_t kPositionNone = 0;
    static constexpr int32_t kPositionRange = 1;
    static constexpr int32_t kPositionRelative = 2;
    // The ray-cast mode of a skill without positioning condition.
    static constexpr int32_t kDefaultRaycastMode = 3;

    // An actor of the skill's area with the result of the attack against it.
    struct AreaTarget
    {
        gcoGameActor* actor = nullptr;
        pgmAttackResult result;
    };

    // The context is copied: its subject is the owner, its target the
    // skill's target (none for a SELF skill, the owner's partner for an
    // OTHER_PLAYER one).
    pgmSkill(const pliSkill* definition, const pliConditionContext& context);
    // The life controller is left and the rays are released.
    ~pgmSkill() override;

    // With destroying, a life controller still held forgets the skill.
    void release(bool destroying) override;
    // Its own life controller going away is forgotten.
    void onLifeControllerDestroyed(pgmEffectLifeController* controller) override;

    // --- the controller's operations
    // Timers and the line-of-sight test for the controller's state.
    virtual void update(const gcoFrameData* frame, int32_t controllerState);
    // No step, no definition, no target, not launched; the owner's movement
    // gets the normal repulsion back.
    virtual void endSkill(int32_t reason);
    // True without definition; else the canBeCanceled of the launcher at
    // the position of the step number, or the definition's past the end.
    virtual bool isInterruptible() const;
    virtual bool canBeCancelled() const;
    const pliSkill* getDefinition() const { return m_definition; }
    // Also resets both step indices and marks the skill launched.
    virtual void setDefinition(const pliSkill* definition);
    // The position of the current launcher (-1 before the first step).
    virtual int32_t getStepIndex() const { return m_launcherIndex; }
    // Moves to the next launcher whose tests pass (past the end when none).
    virtual void selectNextAction();
    virtual gcoGameActor* getTarget() const;
    // The target as well: no skill kind aims elsewhere.
    virtual gcoGameActor* getAlternateTarget() const { return getTarget(); }
    virtual float getMinDistance() const { return m_minDistance; }
    // While held back, at least max(minimum, 400).
    virtual float getMaxDistance() const;
    virtual void setLaunched(bool launched) { m_launched = launched; }
    virtual bool isLaunched() const { return m_launched; }
    virtual int32_t getPositioningMode() const { return m_positioningMode; }
    virtual void setPositioningMode(int32_t mode) { m_positioningMode = mode; }
    virtual const CommonCore::zdVec3& getTargetPosition() const { return m_relativePosition; }
    virtual bool usesSlot() const { return m_useSlot; }
    virtual bool positionsWhilePlaying() const { return m_positionsWhilePlaying; }
    // The launch effect context copied into out; false when the host
    // refuses the copy's storage.
    virtual bool saveLaunchState(pgmEffectContext& out) const;
    virtual bool canStart() { return true; }
    // What canStart would answer now, without its side effects (the debug
    // views read it every frame: a cross must not begin its crossing, nor a
    // charge end its run, because someone looked).
    virtual bool isReady() const { return true; }
    // Not held back and no act delay left.
    virtual bool mayAct() const { return !m_heldBack && m_actDelay < 0.0f; }
    virtual void onPositionChecked(bool inPosition);
    // The attack against the target is resolved and the launch effect
    // context filled; a skill of the artificial intelligence takes its
    // delays and patience.
    virtual void start();
    virtual void onStepHook();
    virtual bool showsFailureFeedback() const { return true; }
    // 17 (no action available) before the first step, else 14 (ended).
    virtual int32_t getEndReason(int32_t previousLauncherIndex) const;
    // Not marked noPositionning and aimed at someone else than the owner.
    virtual bool needsPositioning() const;
    // The order that brings the owner where the skill wants it, and the
    // displacement mode (see the skill controller's displacement pass).
    virtual void computeDisplacement(pgmDisplacementOrder& order, int32_t& mode);
    // The definition's name, or "".
    virtual const char* getName() const;
    virtual int32_t getPurpose() const;
    // For an AOE skill, the actors of the area and an attack result for each.
    virtual void updateAreaTargets();
    virtual void onDefinitionSet() { m_launched = true; }

    // --- launching and delays
    gcoGameActor* getOwnerActor() const;
    int32_t getLaunchFlags() const { return m_launchFlags; }
    void setLaunchFlags(int32_t flags) { m_launchFlags = flags; }
    bool hasLaunchFlags(int32_t flags) const { return (m_launchFlags & flags) == flags; }
    const pliConditionContext& getLaunchContext() const { return m_launchContext; }
    bool isHeldBack() const { return m_heldBack; }
    void setHeldBack(bool heldBack) { m_heldBack = heldBack; }
    // Read and written by the fight system and effects only.
    bool getFightFlag() const { return m_fightFlag; }
    void setFightFlag(bool flag) { m_fightFlag = flag; }
    bool getTurnToTarget() const { return m_turnToTarget; }
    void setTurnToTarget(bool on) { m_turnToTarget = on; }
    int32_t getRaycastMode() const { return m_raycastMode; }
    pgmAttackResult& getAttackResult() { return m_attackResult; }
    const CommonCore::zdVector<AreaTarget>& getAreaTargets() const { return m_areaTargets; }
    // The launcher at the launcher index, or null.
    const pliActionSkillSet* getCurrentLauncher() const;
    int32_t getStepNumber() const { return m_stepNumber; }

    // A draw of pgmRandomFloat(a, b) becomes the ready delay (A) or the act
    // delay (B) and its initial value; the init forms draw only while the
    // initial value is unset (-1).
    void setRandomDelayA(float a, float b);
    void setRandomDelayB(float a, float b);
    void initReadyDelay(float a, float b);
    void initActDelay(float a, float b);
    float getReadyDelay() const { return m_readyDelay; }
    float getActDelay() const { return m_actDelay; }
    void setPatience(float patience, float longPatience);
    void setStartPatience(float shortPatience, float timeout);
    float getTimeStarting() const { return m_timeStarting; }
    float getTimeWaiting() const { return m_timeWaiting; }
    // Gave up: started for longer than the start timeout, or waited longer
    // than the long patience.
    bool hasGivenUp() const;
    // False once started for longer than the short start patience or waited
    // longer than the patience.
    bool isPatient() const;

    // --- line of sight
    bool isSightConfirmed() const { return m_sightConfirmed; }
    // 0, or NOT_IN_SIGHT (35) once a ray found the sight blocked.
    int32_t getSightFailure() const { return m_sightFailure; }

    // --- costs
    // Charges the fraction of the costs (only while less than the whole has
    // been paid): life, concentration and rage through the fight manager,
    // the item cost from the inventory of the world's game state.
    void payCost(float fraction);
    // Gives back what was paid: the paid fraction of each cost, and the item
    // cost once.
    void refundCost();
    float getPaidFraction() const { return m_paidFraction; }

    // --- the step's effects
    // A skill life controller joins the container with the skill as user
    // ("skill"); the skill keeps it. False when none could be made.
    bool attachLifeController(pgmEffectContainer* container);
    pgmSkillEffectLifeController* getLifeController() const { return m_lifeController; }
    // The skill stops being a user of its step's life controller, which
    // forgets it.
    void leaveLifeController();

    // The launcher tests of a step (squad, critical, target, distance,
    // attack result, conditions).
    bool testActionLauncher(const pliActionSkillSet& entry, const pgmAttackResult& result, gcoGameActor* owner,
                            gcoGameActor* target, bool skipDistance) const;
    static bool isLauncherInRange(const pliActionSkillSet& entry, const gcoGameActor* owner,
                                  const gcoGameActor* target);

protected:
    // The first launcher from the launcher index on that passes; the index
    // ends past the end when none does.
    void searchLauncher(bool skipDistance);
    void setTarget(gcoGameActor* target) { m_launchContext.setTarget(target); }
    // The sight test of a starting skill.
    void updateSight();
    // The owner's movement controller takes the repulsion power.
    void applyRepulsion(int32_t power) const;
    // The scaled costs from the owner's state.
    void computeCosts();

    const pliSkill* m_definition = nullptr;
    pgmSkillEffectLifeController* m_lifeController = nullptr;
    int32_t m_launcherIndex = -1;
    int32_t m_stepNumber = -1;
    pliConditionContext m_launchContext;
    pgmAttackResult m_attackResult;
    CommonCore::zdVector<AreaTarget> m_areaTargets;
    CommonCore::zdVector<gcoGameActor*> m_areaActors;
    bool m_useSlot = false;
    bool m_turnToTarget = true;
    bool m_positionsWhilePlaying = true;
    float m_minDistance = -1.0f;
    float m_maxDistance = -1.0f;
    int32_t m_positioningMode = kPositionNone;
    int32_t m_raycastMode = kDefaultRaycastMode;
    CommonCore::zdVec3 m_relativePosition;
    bool m_launched = false;
    int32_t m_launchFlags = 0;
    bool m_heldBack = false;
    bool m_fightFlag = false;
    bool m_sightConfirmed = true;
    float m_paidFraction = 0.0f;
    float m_rageCost = 0.0f;
    float m_concentrationCost = 0.0f;
    float m_lifeCost = 0.0f;
    float m_readyDelay = -1.0f;
    float m_readyDelayInitial = -1.0f;
    float m_actDelay = -1.0f;
    float m_actDelayInitial = -1.0f;
    float m_longPatience = -1.0f;
    float m_patience = -1.0f;
    float m_startTimeout = -1.0f;
    float m_startPatience = -1.0f;
    float m_timeStarting = 0.0f;
    float m_timeWaiting = 0.0f;
    pgmEffectContext m_launchEffectContext;
    // The definition's repulsion power, for the owner's movement.
    int32_t m_repulsionPower = 1;
    pgmRaycastRange m_sightRays;
    int32_t m_sightFailure = 0;
};
} // namespace ZendelGame
