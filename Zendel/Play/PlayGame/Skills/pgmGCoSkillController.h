#pragma once
// pgmGCoSkillController (component "PlaySkillController"): everything that
// wants a character to use a skill goes through it: behaviours, fight code,
// scripts, cutscene keys, the player's control, the screens and effects. It
// keeps one current skill and a first-in-first-out queue of launched ones
// (the skill manager makes them), and ends skills with a reason: paying back
// their costs when the character's reaction pauses them, starting a
// stopped skill's fallback and playing the player's feedback of a failed
// launch.
//
// Once per frame it advances its current skill (update, from the skill
// manager): the next queued skill is taken and started, its line of sight
// and launch checks are proved, the character is brought to the stance,
// place and facing the skill wants and waits for the skill's delays, then
// the skill's steps play one after the other, each as an action of the
// character's action controller carrying an effect container whose effects
// live as long as the step. Before that, the fight manager's controller pass
// has it hand the skill's positioning to the character's displacement
// (updateDisplacement).
//
// States: IDLE -> SKILL_STARTING (taken from the queue) -> SKILL_GETTING_READY
// (sight and checks proved) -> SKILL_PLAYING (in range, facing, ready) ->
// IDLE (no step left, interrupted, replaced, stopped). Running skills are not
// saved.
//
// Its debug properties ("SKILL\...", "SKILLQUEUE\...") show the state, the
// current skill and the queue; writing a skill's name to "SKILL\Skill"
// launches it as the player would.

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Play/PlayGame/Actions/pgmActionSimple.h"
#include "Play/PlayGame/Skills/pgmSkill.h"
#include "Play/PlayGame/Skills/pgmSkillDisplacementController.h"
#include "Play/PlayGame/Skills/pgmSkillInfoList.h"

namespace ZendelGame
{
class gcoGameActor;
class pgmGCoActionController;
class pgmSkill;
struct gcoFrameData;
struct pliActionSkillSet;
struct pliCharacter;
struct pliSkill;
struct pliSkillEffectStance;

class pgmGCoSkillController : public gcoGameComponent
{
    GCO_DECLARE_CLASS()

public:
    // The auto-attack modes.
    static constexpr int32_t kAutoAttackAssist = 0;
    static constexpr int32_t kAutoAttackOn = 1;
    static constexpr int32_t kAutoAttackOff = 2;
    // The priority limit the stop paths are given.
    static constexpr int32_t kStopPriorityLimit = 4;
    // The player's launches: in place, and flag 8 carried for the callers.
    static constexpr int32_t kPlayerLaunchFlags = 9;

    explicit pgmGCoSkillController(Zendel::zdiEngineId engineComponent = 0);
    // Every skill it holds is ended and released.
    ~pgmGCoSkillController() override;
    static gcoGameObject* createWithArg(uintptr_t engineComponent);
    using gcoGameObject::destroy;

    // --- overrides
    // Both step actions reset with the flag; the current and every queued
    // skill released with it.
    void release(bool destroying) override;
    // Disabled: the current skill ends (DEACTIVATED) and goes, every queued
    // skill goes without being ended, the state is IDLE.
    void applyEnabled(bool enabled) override;
    void onAttach() override;
    // Leaving its actor (the actor released, which the engine may free before
    // this component): the step actions reset and every skill ends (DTOR)
    // and goes first, while the actor they act on is still there.
    void setOwner(gcoGameObject* owner) override;
    // Screen lines: the owner, its stance, the distance to the current
    // skill's target, the active skill and each queued one with its target.
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;

    // The character's controller (cached by it), else the actor's component
    // of this class; null without.
    static pgmGCoSkillController* getFromActor(gcoGameActor* actor);

    // --- wiring
    // The character's action controller (the character sets it).
    void setActionController(pgmGCoActionController* controller) { m_actionController = controller; }
    pgmGCoActionController* getActionController() const { return m_actionController; }
    // The definition whose skill sets the character uses (its skill info
    // list is built from them); null ends the current skill and every queued
    // one (DEACTIVATED), empties the list and goes IDLE.
    void setSkillSets(const pliCharacter* definition);
    const pliCharacter* getCharacterDefinition() const { return m_characterDefinition; }

    // --- querying
    // The skill the character is using: the current skill unless it is
    // already known to the controller as idle (a skill with definition while
    // IDLE reads as none).
    pgmSkill* getCurrentSkill() const;
    // Its definition's name, or "---".
    const char* getCurrentSkillName() const;
    // Set while the interaction prompts are on screen: the interaction
    // buttons then run an interaction, and the controlled character does not
    // also read them as attacks, rolls or skill shortcuts.
    bool isInteractionPromptShown() const { return m_interactionPromptShown; }
    void setInteractionPromptShown(bool shown) { m_interactionPromptShown = shown; }
    // The current skill's launcher at its launcher index, or null.
    const pliActionSkillSet* getCurrentLauncher() const;
    // The skill library's skill of that id, or null.
    static const pliSkill* findSkillDefinition(const char* name);
    // The character's skills per stance.
    const pgmSkillInfoList& getSkillInfos() const { return m_skillInfos; }
    // The first skill of the purpose in the action controller's stance.
    const pliSkill* findFirstUsableSkill(int32_t purpose) const;
    // A skill of that name in the current stance.
    bool hasSkillNamed(const char* name) const;
    // The record of the current stance whose skill is the definition, or null.
    const pgmSkillInfo* findSkillInfo(const pliSkill* definition) const;
    // The first skill of stance `from` (or ALL) whose stance effect puts the
    // character in stance `to` (LAST_DESIRED, in either, is the action
    // controller's last desired stance): how a companion draws its weapon
    // or puts it away. Null when `from` and `to` are the same stance or no
    // skill of `from` leads to `to`.
    const pliSkill* findStanceChangeSkill(int32_t from, int32_t to) const;
    // The stance effect of the definition of the last queued skill that
    // gives one, searching back to the first, then the current skill's.
    const pliSkillEffectStance* getActiveSkillStance() const;
    // Some queued skill carries all these launch flags.
    bool hasQueuedSkillWithFlags(int32_t flags) const;
    // False while the active skill is a corpse, knockout, crossing, trap or
    // chest interaction, which a load could not resume (no save then). The
    // skill's own purpose counts: a go-to skill walking to a chest is
    // already busy with it.
    bool allowsSaving() const;
    // The active skill hides or finishes off a corpse, or is a cross during
    // a cutscene that lets it be skipped.
    bool canSkipCurrentSkill() const;
    // The automatic then locked target (locked first unless the purpose is
    // an attack of damage, push or blinding) that passes the skill's launch
    // check; else the first one when the skill needs a target; else null.
    gcoGameActor* chooseTargetFor(const pliSkill* definition) const;
    // A GUI target the target evaluation rejects (or none at all) clears the
    // owner's GUI_SELECTION and CURRENT_SKILL targets.
    void dropInvalidTargets();
    // The launch check of a definition against a target, then the
    // condition set the character's skill set gives the skill: false with
    // the reason (a checker code + 26, or 11 when no finer one applies).
    bool checkLaunch(const pliSkill* definition, gcoGameActor* target, bool inPlace, int32_t& reason) const;
    bool checkSkillLaunch(const pgmSkill* skill, bool inPlace, int32_t& reason) const;
    bool canLaunch(const pliSkill* definition, gcoGameActor* target, bool inPlace) const;

    // --- launching (each true when a skill was queued)
    bool launchSkill(pgmSkill* skill, int32_t flags);
    // An active skill of the artificial intelligence whose step a hit would
    // not leave alone ends with SKILL_SKIP, unless its step runs above
    // priority 4 (a launch of the player runs it).
    void skipAiSkill();
    bool launchSkillDefinition(const pliSkill* definition, const pliConditionContext& context, int32_t flags);
    bool launchSkillByName(const char* name, const pliConditionContext& context, int32_t flags);
    bool launchSkillByPurpose(int32_t purpose, const pliConditionContext& context, int32_t flags);
    // Launches at the best target (chooseTargetFor); answers false even
    // when it launched.
    bool launchSkillAtBestTarget(const pliSkill* definition, int32_t flags);
    // The skill of the character's skill-tree item bound to slot 1 launched
    // at the best target (flags 9) in the stance OFFENSIVE; false without one.
    bool launchBoundSkill();
    // The skill bound to a shortcut slot (0 to 14) of the character's skill
    // tree, or null.
    const pliSkill* resolveShortcutSkill(int32_t slot) const;
    // Pays a fraction of the current skill's costs (the pay effect).
    void payCurrentSkillCost(float fraction);

    // --- stopping
    // Ends the current skill through the end path, unless its step action
    // runs with a priority above the limit and force is not set (null then).
    // With force, the definition's fallback skill (made with the ending
    // skill's launch context) becomes current and starts. Answers the ended
    // skill's definition.
    const pliSkill* stopCurrentSkill(int32_t reason, bool force, int32_t priorityLimit);
    // The current skill through stopCurrentSkill; a queued one ended and
    // removed; nothing for null.
    void stopSkill(pgmSkill* skill, int32_t reason, bool force);
    // The current skill ends (no fallback) unless its step action runs above
    // VERY_HIGH; in every case the queue is emptied.
    void cancelCurrentSkill(int32_t reason);
    // Every queued skill ends and goes; the current one stays.
    void stopAllSkills(int32_t reason);
    // The last queued skill (SKILL_CANCEL), or with an empty queue the
    // current one when forced or interruptible and not running above
    // VERY_HIGH.
    void cancelLastSkill(bool force);
    // A current skill the artificial intelligence launched ends
    // (SKILL_INTERRUPT) unless its step action runs above VERY_HIGH: the
    // player takes the character back.
    void interruptCurrentSkill();
    // Every skill aimed at the target ends (SKILL_CANCEL); the current one
    // unless its step action runs above UNBREAKABLE.
    void cancelSkillsOnTarget(const gcoGameActor* target);
    // The skills of the purpose (others with invert) end with the reason.
    void stopSkillsOfPurpose(int32_t reason, int32_t purpose, bool invert);
    // Only when canSkipCurrentSkill: one pass of the state machine, the
    // current skill's remaining steps run through, then it ends (SKILL_SKIP).
    void skipCurrentSkill();

    // --- failure feedback
    // The effect library entry named for a launch failure code (2 to 7, 9,
    // 11, 12), launched by the owner; other codes launch nothing.
    void playFailureFeedback(int32_t code);
    // For reasons above 26, the feedback of reason - 26.
    void playFailureFeedbackForReason(int32_t reason);
    // The effect library entry of that name, launched by the owner.
    void launchLibraryEffect(const char* name);

    // --- the per-frame state machine
    void update(const gcoFrameData* frame);
    // The positioning of the current skill handed to the character's
    // displacement (the fight manager's controller pass).
    void updateDisplacement(const gcoFrameData* frame);
    // The first queued skill becomes current and starts.
    void takeNextQueuedSkill();
    // The step action is cancelled; SKILL_PLAYING.
    void enterPlaying();

    // --- state
    int32_t getState() const { return m_state; }
    // A skill kind sends the controller back to an earlier state (the charge).
    void setState(int32_t state) { m_state = state; }
    int32_t getQueuedCount() const { return m_queue.getCount(); }
    pgmSkill* getQueuedSkill(int32_t index) const { return m_queue.isIndexValid(index) ? m_queue[index] : nullptr; }
    // The step action in use.
    pgmActionSimple* getStepAction() { return &m_stepActions[m_stepIndex]; }
    const pgmActionSimple* getStepAction() const { return &m_stepActions[m_stepIndex]; }
    int32_t getStepActionIndex() const { return m_stepIndex; }
    pgmSkillDisplacementController& getDisplacementController() { return m_displacement; }
    int32_t getAutoAttack() const { return m_autoAttack; }
    void setAutoAttack(int32_t mode) { m_autoAttack = mode; }
    bool getBlockMainActions() const { return m_blockMainActions; }
    void setBlockMainActions(bool on) { m_blockMainActions = on; }
    // "SKILL\Log" and "SKILL\ShowFightInfo".
    bool getLog() const { return m_log; }
    void setLog(bool on) { m_log = on; }
    bool getShowFightInfo() const { return m_showFightInfo; }
    void setShowFightInfo(bool on) { m_showFightInfo = on; }
    int32_t getLastClearReason() const { return m_lastClearReason; }
    float getLastClearReasonTime() const { return m_lastClearTime; }
    // The time of the last clear reason set (a revived character's is 0),
    // no longer pending.
    void setLastClearReasonTime(float time)
    {
        m_lastClearTime = time;
        m_clearTimePending = false;
    }

private:
    gcoGameActor* getOwnerActor() const;
    int32_t getAllowNextSkill() const;
    int32_t getCurrentStance() const;
    // The step action runs with a priority above the limit.
    bool isStepRunningAbove(int32_t priority) const;
    // The end path of the current skill; a fallback given becomes current
    // and starts before the feedback is decided.
    void endCurrent(int32_t reason, pgmSkill* fallback);
    void stopSkillDisplacement();
    // A queued skill ended and freed (not removed from the queue).
    void endQueued(pgmSkill* skill, int32_t reason);
    // Every queued skill ended with that reason and released, in queue
    // order; skills queued meanwhile stay queued.
    void endEveryQueued(int32_t reason);
    // The step actions reset; the current and every queued skill ended
    // (DTOR) and released.
    void endEverySkill();
    static void freeSkill(pgmSkill* skill);
    void updateIdle();
    void updateStarting();
    void updateGettingReady();
    void updatePlaying();
    // Step 4 of updatePlaying: the requested step starts if room is made.
    void startStep();
    // Holds room for that many skills in the skill manager, giving back or
    // adding the difference.
    void holdSkillRoom(int32_t skills);

    const pliCharacter* m_characterDefinition = nullptr;
    pgmGCoActionController* m_actionController = nullptr;
    pgmSkill* m_currentSkill = nullptr;
    bool m_interactionPromptShown = false;
    pgmSkillInfoList m_skillInfos;
    CommonCore::zdVector<pgmSkill*> m_queue;
    // The room this controller holds in the skill manager (addSkillRoom).
    int32_t m_skillRoom = 0;
    // The skills being ended by endEveryQueued (empty otherwise); its
    // storage, as the queue's, stays from launch to launch.
    CommonCore::zdVector<pgmSkill*> m_ending;
    pgmActionSimple m_stepActions[2];
    int32_t m_stepIndex = 0;
    int32_t m_state = pgmSkillControllerState_IDLE;
    int32_t m_autoAttack = kAutoAttackOff;
    bool m_blockMainActions = false;
    int32_t m_lastClearReason = pgmSkillEndReason_NONE;
    bool m_clearTimePending = false;
    float m_lastClearTime = 0.0f;
    bool m_log = false;
    bool m_showFightInfo = false;
    pgmSkillDisplacementController m_displacement;
};
} // namespace ZendelGame
