/*
 * Plays a character's skills one at a time. A launch puts a skill at the end of m_queue; update()
 * later takes the first one and carries it through starting (sight and conditions), getting ready
 * (stance and positioning) and playing, where each launcher of the skill is handed as a step to
 * the action controller. update() drives the states, while updateDisplacement() issues the
 * movement orders whose results the getting-ready state reads from m_displacement. The current
 * skill and the queued ones belong to this controller until freeSkill() gives them up. Almost
 * every way of stopping the current skill passes through endCurrent(), which also starts its
 * fallback and shows the player why it failed. The end of the code exposes the switches, state and
 * queue as a property table.
 */
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Skills/pgmConditionChecker.h"
#include "Play/PlayGame/Effects/pgmEffectContainer.h"
#include "Play/PlayGame/Effects/pgmEffectContext.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayGame/Effects/pgmScratchEffectContext.h"
#include "Play/PlayGame/Fights/pgmFightInstance.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Characters/pgmGAcPlayer.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"
#include "Play/PlayGame/Skills/pgmSkillCross.h"
#include "Play/PlayGame/Skills/pgmSkillManager.h"
#include "Play/PlayGame/Fights/pgmTargetSelection.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/Effects/pliEffectLibrary.h"
#include "Play/PlayLibrary/Effects/pliEffectLibraryEntry.h"
#include "Play/PlayLibrary/Skills/pliESkillLaunchFailure.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectStance.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"
#include "Play/PlayLibrary/Skills/pliSkillCharacter.h"
#include "Play/PlayLibrary/Skills/pliSkillLibrary.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGCoSkillController::s_classDefinition;

const char* pgmGCoSkillController::getRegisteredName() { return "PlaySkillController"; }

gcoGameObject* pgmGCoSkillController::createWithArg(uintptr_t engineComponent)
{
    constexpr uint32_t kCreateLine = 84;
    return CommonCore::create<pgmGCoSkillController>("PlayGame\\pgmGCoSkillController.h", kCreateLine,
                                                     static_cast<Zendel::zdiEngineId>(engineComponent));
}

// Kept for its side effect: the initialisation registers the class when the program starts. It has
// to stay below s_classDefinition, because statics of one source file are constructed in the order
// of their definitions.
[[maybe_unused]] static const bool s_gCoSkillControllerRegistered =
    pgmGCoSkillController::s_classDefinition.initWithArgFactory(
        &gcoGameComponent::s_classDefinition, sizeof(pgmGCoSkillController), &pgmGCoSkillController::getRegisteredName,
        &pgmGCoSkillController::createWithArg);

namespace
{
constexpr const char* kGCoSkillControllerSource = "PlayGame\\pgmGCoSkillController";
constexpr uint32_t kGCoSkillControllerFreeLine = 94;

// IMPACT_REACTION values and ALLOW_NEXTSKILL's FORBID.
constexpr int32_t kReactionImmune = 0;
// How updatePlaying() goes on after a cut step: restart runs the skill from its start again, pause
// resumes the same step where it was cut, and another value, immune included, ends the skill.
// Pause also makes endCurrent() refund the cost.
constexpr int32_t kReactionRestart = 1;
constexpr int32_t kReactionPause = 2;
constexpr int32_t kGCoSkillControllerForbid = 1;
// A step whose launcher gives no priority plays at HIGH.
constexpr int32_t kDefaultStepPriority = pgmActionPriority_HIGH;
constexpr float kStopBlend = 0.5f;
// The debug event text of a skill that found no first step.
constexpr const char* kNoActionText = "NO ACTION AVAILABLE";
constexpr int32_t kDebugInfoKind = 6;
constexpr const char* kNoPathEffect = "no_path_available";
// The debug launch: the skill bound to the first skill slot, as the player
// launches it.
constexpr int32_t kLaunchBindSlot = 1;
// The evaluation of a GUI target: hostile or of the same faction.
constexpr uint32_t kGuiTargetFlags = 2;
// Where the debug lines go on the screen.
constexpr float kDebugLeft = 20.0f;
constexpr float kDebugTop = 100.0f;
// Added after each line drawn, so line n, counted from 0, stands at 100 + 15 * n: the stance, n =
// 1, is at 115.
constexpr float kDebugLineHeight = 15.0f;

// The effect library entries of the player's launch failures, by code.
const char* feedbackEffectName(int32_t code)
{
    switch (code)
    {
    case pliESkillLaunchFailure_NOT_ENOUGH_LIFE:
        return "not_enough_life";
    case pliESkillLaunchFailure_NOT_ENOUGH_CONCENTRATION:
        return "not_enough_concentration";
    case pliESkillLaunchFailure_NOT_ENOUGH_RAGE:
        return "not_enough_rage";
    case pliESkillLaunchFailure_NOT_ENOUGH_ITEMS:
        return "not_enough_items";
    case pliESkillLaunchFailure_NEED_A_TARGET:
        return "need_a_target";
    case pliESkillLaunchFailure_NOT_IN_RANGE:
        return "not_in_range";
    case pliESkillLaunchFailure_NOT_IN_SIGHT:
        return "not_in_sight";
    case pliESkillLaunchFailure_IMPOSSIBLE_IN_FIGHT:
        return "impossible_in_fight";
    case pliESkillLaunchFailure_IMPOSSIBLE_NOT_IN_FIGHT:
        return "impossible_not_in_fight";
    // The remaining codes, such as 10 for the alive test or 13 for an attribute, have no effect of
    // their own. The null makes playFailureFeedback() stay silent.
    default:
        return nullptr;
    }
}

// A launch check code as an end reason: code + 26, or 0.
int32_t reasonOfCode(int32_t code)
{
    // The bounds keep foreign codes from turning into unrelated end reasons. Out of range (7)
    // becomes 7 + 26 = 33, and endCurrent() subtracts the 26 again to find the feedback. A 0 tells
    // checkLaunch() that there is no specific reason, and it then puts a general one in its place.
    return code > pliESkillLaunchFailure_NONE && code <= pliESkillLaunchFailure_GENERIC_CONDITION
               ? code + pgmSkillEndReason_FALSE_BECAUSE_START
               : 0;
}
} // namespace

pgmGCoSkillController::pgmGCoSkillController(Zendel::zdiEngineId engineComponent) : gcoGameComponent(engineComponent) {}

pgmGCoSkillController::~pgmGCoSkillController()
{
    // The skills go back to the manager first, while the room held for them is still counted; only
    // then is that room given up.
    endEverySkill();
    holdSkillRoom(0);
}

void pgmGCoSkillController::holdSkillRoom(int32_t skills)
{
    // The manager is told the difference, not the total: going from 0 to 2 adds 2, going back to 0
    // adds -2, and attaching again with 2 changes nothing.
    if (skills == m_skillRoom)
        return;
    // With no manager (gone before this controller) there is none to give back.
    if (pgmSkillManager* manager = pgmSkillManager::getInstanceDirect())
        manager->addSkillRoom(skills - m_skillRoom);
    m_skillRoom = skills;
}

void pgmGCoSkillController::endEverySkill()
{
    // The step actions go with the skills: they leave their containers and
    // the action controller first.
    for (pgmActionSimple& step : m_stepActions)
        step.reset(false);
    if (m_currentSkill)
    {
        m_currentSkill->endSkill(pgmSkillEndReason_DTOR);
        freeSkill(m_currentSkill);
        m_currentSkill = nullptr;
    }
    endEveryQueued(pgmSkillEndReason_DTOR);
}

// Ends and frees the waiting skills, oldest first, with one reason for all of them. The current
// skill is not touched.
void pgmGCoSkillController::endEveryQueued(int32_t reason)
{
    if (m_queue.isEmpty())
        return;
    // Emptied first: ending a skill may reach back into the controller. The
    // skills are ended from a kept list, so that the queue and that list
    // keep their storage between launches; a nested call, while that list
    // is in use (not empty), or a list the host refuses room for, ends them
    // from a list of its own that takes the queue's storage.
    CommonCore::zdVector<pgmSkill*> own;
    // Room for the whole queue is reserved before the first skill is copied, so that a push cannot
    // fail halfway and lose a skill that the queue is about to forget.
    const bool kept = m_ending.isEmpty() && m_ending.reserve(m_queue.getCount());
    CommonCore::zdVector<pgmSkill*>& ending = kept ? m_ending : own;
    if (kept)
    {
        for (pgmSkill* skill : m_queue)
            ending.pushBack(skill);
        m_queue.clear();
    }
    else
        own = static_cast<CommonCore::zdVector<pgmSkill*>&&>(m_queue);
    for (pgmSkill* skill : ending)
        endQueued(skill, reason);
    // Clearing also marks the list as free again: a list that is not empty is how a nested call
    // knows that it must use its own.
    if (kept)
        m_ending.clear();
}

void pgmGCoSkillController::setOwner(gcoGameObject* owner)
{
    // A skill acts on the actor that launched it until it ends, and the
    // engine may free that actor before this component: the skills end while
    // it is still there.
    if (owner != m_owner)
        endEverySkill();
    gcoGameComponent::setOwner(owner);
}

// Gives a skill up for good, to the manager or, when that is gone, by destroying it. The pointer
// is dead afterwards, so callers clear or overwrite m_currentSkill, or take the skill out of the
// queue. It does not end the skill: endSkill() has to come before it where an end reason matters.
void pgmGCoSkillController::freeSkill(pgmSkill* skill)
{
    if (pgmSkillManager* manager = pgmSkillManager::getInstanceDirect())
        manager->releaseSkill(skill);
    else
        CommonCore::destroy(skill, kGCoSkillControllerSource, kGCoSkillControllerFreeLine);
}

// Prepares the steps and the storage for the new owner. With no owner the steps lose theirs and
// the room held at the manager is given back, since holdSkillRoom(0) hands over the negative
// difference.
void pgmGCoSkillController::onAttach()
{
    gcoGameActor* owner = getOwnerActor();
    for (pgmActionSimple& step : m_stepActions)
        step.owner = owner;
    // A launch makes a skill that waits in the queue while the current one
    // plays: the manager keeps room for both, and the queue its entries,
    // from the moment the character is made rather than at its first
    // launches in play. A refusal leaves them to those launches.
    constexpr int32_t kSkillsAtOnce = 2;
    holdSkillRoom(owner ? kSkillsAtOnce : 0);
    if (owner)
    {
        // The queue's entries are a word each: room for more skills waiting
        // (an AI goes on choosing while its character may not start the
        // next one: five were seen queued), whose blocks the manager shares
        // between characters.
        constexpr int32_t kQueueRoom = 4 * kSkillsAtOnce;
        // Eight entries (4 * 2). The result is not tested because launchSkill() copes with a queue
        // that cannot grow, and endEveryQueued() with a list that cannot.
        m_queue.reserve(kQueueRoom);
        // The list the queued skills are ended from when all are stopped
        // (a blow's reaction stops them in the middle of a fight).
        m_ending.reserve(kQueueRoom);
    }
}

// Passes the release on to the steps, the current skill and the queued ones, then to the base.
// Nothing is ended or freed here: the pointers stay held until a later stop, or the destructor,
// gives them up.
void pgmGCoSkillController::release(bool destroying)
{
    for (pgmActionSimple& step : m_stepActions)
        step.reset(destroying);
    if (m_currentSkill)
        m_currentSkill->release(destroying);
    for (pgmSkill* skill : m_queue)
        skill->release(destroying);
    gcoGameComponent::release(destroying);
}

// Enabling does nothing beyond the base class. Disabling ends and frees the current skill, empties
// the queue and goes back to IDLE, so that after enabling again the controller has only new
// launches to work on.
void pgmGCoSkillController::applyEnabled(bool enabled)
{
    gcoGameComponent::applyEnabled(enabled);
    if (enabled)
        return;
    if (m_currentSkill)
    {
        m_currentSkill->endSkill(pgmSkillEndReason_DEACTIVATED);
        freeSkill(m_currentSkill);
        m_currentSkill = nullptr;
    }
    for (pgmSkill* skill : m_queue)
        freeSkill(skill);
    m_queue.clear();
    m_state = pgmSkillControllerState_IDLE;
}

bool pgmGCoSkillController::drawDebugDetails(const float* transform, uint32_t* debugFlags)
{
    gcoGameComponent::drawDebugDetails(transform, debugFlags);
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    gcoGameActor* owner = getOwnerActor();
    if (!draw || !owner)
        return false;
    auto nameOf = [](const gcoGameActor* actor)
    {
        // The names go to a %s format, which must not receive a null pointer, so both a missing
        // actor and an unnamed one become "NONE".
        const char* name = actor ? actor->getName() : nullptr;
        return name ? name : "NONE";
    };
    float y = kDebugTop;
    auto line = [&](auto... arguments)
    {
        draw->drawScreenText(kDebugLeft, y, 1.0f, 1.0f, 1.0f, 1.0f, arguments...);
        y += kDebugLineHeight;
    };
    line("Player %s", nameOf(owner));
    const char* stance = nullptr;
    // The dictionary ends with an entry whose name is null. A stance it does not list, or a
    // missing action controller, leaves the pointer null and prints "NONE".
    if (m_actionController)
        for (const CommonCore::zdEnumDictionaryEntry* entry = pliLibEActionStanceEnumDict; entry->name; ++entry)
            if (entry->value == m_actionController->getStance())
                stance = entry->name;
    line("STANCE: %s", stance ? stance : "NONE");
    gcoGameActor* target = m_currentSkill ? m_currentSkill->getTarget() : nullptr;
    // Measured between the two positions. The range condition works with the edge distance, so a
    // skill can be in range although this figure is larger than its maximum.
    line("distance: %f", target ? double((target->getPosition() - owner->getPosition()).length()) : 0.0);
    line("Active Skill: %s Target: %s", getCurrentSkillName(), nameOf(target));
    for (int32_t i = 0; i < m_queue.getCount(); ++i)
        line("Skill %d: %s Target: %s", i, m_queue[i]->getName(), nameOf(m_queue[i]->getTarget()));
    return true;
}

// Asks the character for its stored controller first and searches the components only when there
// is none, or when the actor is not a character. The result can be null.
pgmGCoSkillController* pgmGCoSkillController::getFromActor(gcoGameActor* actor)
{
    if (!actor)
        return nullptr;
    if (pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor))
        if (pgmGCoSkillController* cached = character->getSkillController())
            return cached;
    return gcoInstanceAs<pgmGCoSkillController>(actor->findComponent(&s_classDefinition));
}

gcoGameActor* pgmGCoSkillController::getOwnerActor() const { return gcoInstanceAs<gcoGameActor>(m_owner); }

// Read in two places: update() asks whether a waiting skill may cut the playing one short, and
// startStep() whether a step may push other actions aside.
int32_t pgmGCoSkillController::getAllowNextSkill() const
{
    return pgmGetCharacterStateValue(getOwnerActor(), pliECharacterStateType_ALLOW_NEXTSKILL);
}

// The comparison is strict and counts only a step that has really started: a step exactly at the
// given priority, or one still waiting to be played, does not protect its skill from being
// stopped.
bool pgmGCoSkillController::isStepRunningAbove(int32_t priority) const
{
    const pgmActionSimple* step = getStepAction();
    return step->phase == pgmActionPhase_STARTED && step->getPriority() > priority;
}

// With a definition only the table of available skills is rebuilt; what is playing or queued goes
// on. Null takes the skills away: the current one is ended, its step cancelled, the queue emptied
// and the table cleared. The ended skill stays in m_currentSkill, and takeNextQueuedSkill() or
// endEverySkill() frees it later.
void pgmGCoSkillController::setSkillSets(const pliCharacter* definition)
{
    m_characterDefinition = definition;
    if (definition)
    {
        m_skillInfos.build(definition);
        return;
    }
    m_state = pgmSkillControllerState_IDLE;
    if (m_currentSkill)
        m_currentSkill->endSkill(pgmSkillEndReason_DEACTIVATED);
    getStepAction()->cancel();
    stopAllSkills(pgmSkillEndReason_DEACTIVATED);
    m_skillInfos.clear();
}

// --- querying

pgmSkill* pgmGCoSkillController::getCurrentSkill() const
{
    if (!m_currentSkill)
        return nullptr;
    // In IDLE a skill with a definition may still be held although it has ended, so it is hidden
    // from callers. A skill without a definition is reported in every state.
    if (!m_currentSkill->getDefinition() || m_state != pgmSkillControllerState_IDLE)
        return m_currentSkill;
    return nullptr;
}

// The result is never null, so it can go straight into the debug text and the "Skill" property. It
// looks at m_currentSkill directly and therefore also names a skill that getCurrentSkill() hides.
const char* pgmGCoSkillController::getCurrentSkillName() const
{
    const pliSkill* definition = m_currentSkill ? m_currentSkill->getDefinition() : nullptr;
    const char* name = definition ? definition->name.get() : nullptr;
    return name ? name : "---";
}

const pliActionSkillSet* pgmGCoSkillController::getCurrentLauncher() const
{
    return m_currentSkill ? m_currentSkill->getCurrentLauncher() : nullptr;
}

const pliSkill* pgmGCoSkillController::findSkillDefinition(const char* name)
{
    return pliSkillLibrary::findSkill(name);
}

// Without an action controller the character counts as being in the NORMAL stance, so that skill
// lookups by stance still have one to work with.
int32_t pgmGCoSkillController::getCurrentStance() const
{
    return m_actionController ? m_actionController->getStance() : int32_t(pliLibEActionStance_NORMAL);
}

const pliSkill* pgmGCoSkillController::findFirstUsableSkill(int32_t purpose) const
{
    return m_skillInfos.findFirstByPurpose(getCurrentStance(), purpose);
}

bool pgmGCoSkillController::hasSkillNamed(const char* name) const
{
    return m_skillInfos.findByName(getCurrentStance(), name) != nullptr;
}

// Finds the table entry of this very definition, compared by address, for the current stance or
// for ALL. The same skill may be listed under another stance only; then the result is null and
// checkLaunch() has no entry conditions to test.
const pgmSkillInfo* pgmGCoSkillController::findSkillInfo(const pliSkill* definition) const
{
    const int32_t stance = getCurrentStance();
    for (int32_t i = 0; i < m_skillInfos.getCount(); ++i)
    {
        const pgmSkillInfo* info = m_skillInfos.at(i);
        if (info->skill == definition && (info->stance == stance || info->stance == pliLibEActionStance_ALL))
            return info;
    }
    return nullptr;
}

// Finds the first skill usable in one stance whose effect leads to the other. LAST_DESIRED stands
// for whatever the action controller last wanted, so it is resolved in both arguments and in the
// skill's effect before comparing. With OFFENSIVE as the last desired stance, going from
// LAST_DESIRED to OFFENSIVE is no change and gives null.
const pliSkill* pgmGCoSkillController::findStanceChangeSkill(int32_t from, int32_t to) const
{
    const auto resolve = [this](int32_t stance)
    {
        return stance == pliLibEActionStance_LAST_DESIRED && m_actionController
                   ? m_actionController->getLastDesiredStance()
                   : stance;
    };
    from = resolve(from);
    to = resolve(to);
    if (from == to)
        return nullptr;
    for (int32_t i = 0; i < m_skillInfos.getCount(); ++i)
    {
        const pgmSkillInfo* info = m_skillInfos.at(i);
        if (info->stance != from && info->stance != pliLibEActionStance_ALL)
            continue;
        const pliSkillEffectStance* effect = pliSkill::findStanceEffect(info->skill);
        if (effect && resolve(effect->value.m_value) == to)
            return info->skill;
    }
    return nullptr;
}

// Searches from the newest queued skill back to the oldest and then the current one. The first hit
// is thus the stance change that would be played last, the one deciding the stance once the queue
// has run.
const pliSkillEffectStance* pgmGCoSkillController::getActiveSkillStance() const
{
    for (int32_t i = m_queue.getCount() - 1; i >= 0; --i)
        if (const pliSkillEffectStance* stance = pliSkill::findStanceEffect(m_queue[i]->getDefinition()))
            return stance;
    return m_currentSkill ? pliSkill::findStanceEffect(m_currentSkill->getDefinition()) : nullptr;
}

bool pgmGCoSkillController::hasQueuedSkillWithFlags(int32_t flags) const
{
    for (const pgmSkill* skill : m_queue)
        if (skill->hasLaunchFlags(flags))
            return true;
    return false;
}

// Saving is refused while the current skill has one of the listed purposes. Queued skills do not
// count, nor does an ended skill still held in IDLE, because getCurrentSkill() hides it.
bool pgmGCoSkillController::allowsSaving() const
{
    const pgmSkill* skill = getCurrentSkill();
    switch (skill ? skill->getPurpose() : 0)
    {
    case pliLibESkillPurpose_INTERACT_CORPSE_HIDE:
    case pliLibESkillPurpose_INTERACT_CORPSE_LOOT:
    case pliLibESkillPurpose_INTERACT_CORPSE_FINISH_OFF:
    case pliLibESkillPurpose_INTERACT_KNOCKOUT:
    case pliLibESkillPurpose_CROSS:
    case pliLibESkillPurpose_TRAP_DEFUSE:
    case pliLibESkillPurpose_OPEN_CHEST_1:
    case pliLibESkillPurpose_OPEN_CHEST_2:
        return false;
    default:
        return true;
    }
}

// A crossing may answer for itself through canSkip(); if it does not allow the skip, the purpose
// still decides. Of the corpse purposes only hiding and finishing off can be skipped, not looting.
bool pgmGCoSkillController::canSkipCurrentSkill() const
{
    pgmSkill* skill = getCurrentSkill();
    if (const pgmSkillCross* cross = gcoInstanceAs<pgmSkillCross>(skill))
        if (cross->canSkip())
            return true;
    const int32_t purpose = skill ? skill->getPurpose() : 0;
    return purpose == pliLibESkillPurpose_INTERACT_CORPSE_HIDE ||
           purpose == pliLibESkillPurpose_INTERACT_CORPSE_FINISH_OFF;
}

// Tries two targets and takes the first that passes the skill's whole check, range included. The
// damage, push and blind attacks prefer the automatic target, other skills the locked one.
// Example: for a damage skill the automatic target is too far (code 7) and the locked one passes
// (0), so the locked one is returned.
gcoGameActor* pgmGCoSkillController::chooseTargetFor(const pliSkill* definition) const
{
    pgmGAcCharacter* owner = pgmGAcCharacter::fromActor(getOwnerActor());
    if (!owner || !definition)
        return nullptr;
    const int32_t purpose = definition->purpose.get();
    const bool autoFirst = purpose == pliLibESkillPurpose_ATTACK_DAMAGE || purpose == pliLibESkillPurpose_ATTACK_PUSH ||
                           purpose == pliLibESkillPurpose_ATTACK_BLIND;
    gcoGameActor* automatic = owner->getTargetByType(pgmTargetKind_AUTO_TARGET);
    gcoGameActor* locked = owner->getTargetByType(pgmTargetKind_LOCKED_TARGET);
    gcoGameActor* first = autoFirst ? automatic : locked;
    gcoGameActor* second = autoFirst ? locked : automatic;
    for (gcoGameActor* candidate : {first, second})
        if (candidate && pgmConditionChecker::checkSkill(definition, owner, candidate, true) == 0)
            return candidate;
    // When both fail, a skill that needs a target still gets its preferred one, which may be null.
    // checkLaunch() judges it again when the skill leaves the queue. Other skills are launched
    // without a target.
    return definition->getParameters().needTarget ? first : nullptr;
}

// Clears the player's selection once it no longer evaluates as a target. Having no selection
// counts as invalid too, so in that case the target of the current skill is cleared as well.
void pgmGCoSkillController::dropInvalidTargets()
{
    pgmGAcCharacter* owner = pgmGAcCharacter::fromActor(getOwnerActor());
    if (!owner)
        return;
    gcoGameActor* target = owner->getTargetByType(pgmTargetKind_GUI_SELECTION);
    bool valid = target != nullptr;
    if (valid)
    {
        pgmTargetCandidate candidate;
        pgmEvaluateTargetCandidate(owner, owner->getAxisX(), target, kGuiTargetFlags, candidate);
        valid = candidate.verdict != pgmTargetVerdict_REJECTED;
    }
    if (valid)
        return;
    owner->setTargetByType(pgmTargetKind_GUI_SELECTION, nullptr);
    owner->setTargetByType(pgmTargetKind_CURRENT_SKILL, nullptr);
}

// The common launch test, in two stages: the skill's own costs, target and conditions, then the
// condition set of its entry in the character's table. On failure the reason is never 0. Example:
// code 7 gives reason 33, while a failed entry condition comes with code 0 and so ends as
// SKILL_CONDITION_NOT_REACHABLE.
bool pgmGCoSkillController::checkLaunch(const pliSkill* definition, gcoGameActor* target, bool inPlace,
                                        int32_t& reason) const
{
    gcoGameActor* owner = getOwnerActor();
    // The fight's test: a player's own launch check (the range too when in
    // place), for others a living owner and a target of the skill's kind.
    gcoGameActor* aimed = target;
    int32_t code = pliESkillLaunchFailure_NONE;
    bool passed = pgmFightInstance::isValidSkillTarget(definition, owner, aimed, inPlace ? 1 : 0, &code);
    reason = reasonOfCode(code);
    if (passed)
        if (const pgmSkillInfo* info = findSkillInfo(definition))
            if (const pliCommandCondition_Set* conditions = info->entry ? info->entry->conditionSet.get() : nullptr)
            {
                pgmConditionChecker::ConditionSetCheck check = pgmConditionChecker::getConditionSetCheck();
                // An entry that has conditions fails when no check function has been installed; an
                // entry without conditions does not need one.
                passed = check && check(conditions, owner, target);
            }
    if (passed)
        return true;
    if (reason == 0)
        reason = pgmSkillEndReason_SKILL_CONDITION_NOT_REACHABLE;
    return false;
}

// For a null skill the answer is false and the reason is left as the caller set it, which is why
// callers start it at 0.
bool pgmGCoSkillController::checkSkillLaunch(const pgmSkill* skill, bool inPlace, int32_t& reason) const
{
    return skill && checkLaunch(skill->getDefinition(), skill->getTarget(), inPlace, reason);
}

bool pgmGCoSkillController::canLaunch(const pliSkill* definition, gcoGameActor* target, bool inPlace) const
{
    int32_t reason = 0;
    return checkLaunch(definition, target, inPlace, reason);
}

// --- launching

void pgmGCoSkillController::skipAiSkill()
{
    // An order of the player skips a skill of the artificial intelligence
    // that a hit would not leave alone.
    pgmSkill* active = getCurrentSkill();
    // Reads the reaction of the step rather than that of the character. An immune step, or one
    // running above the stop limit, keeps its skill, and the player's order then waits in the
    // queue.
    if (active && active->hasLaunchFlags(pgmSkillLaunchFlag_FROM_AI) &&
        getStepAction()->impactReaction != kReactionImmune && !isStepRunningAbove(kStopPriorityLimit))
        endCurrent(pgmSkillEndReason_SKILL_SKIP, nullptr);
}

// Takes the skill over: it is queued, or ended and freed when the queue cannot grow, so the caller
// must not free it or use it after a false. Nothing starts here; update() takes the skill from the
// queue. An order that does not come from the artificial intelligence may first skip the skill
// that is playing, and a damage attack turns the automatic attack on.
bool pgmGCoSkillController::launchSkill(pgmSkill* skill, int32_t flags)
{
    if (!skill)
        return false;
    skill->setLaunchFlags(flags);
    const bool fromAi = (flags & pgmSkillLaunchFlag_FROM_AI) != 0;
    if (!fromAi)
    {
        if (skill->getPurpose() == pliLibESkillPurpose_ATTACK_DAMAGE)
            m_autoAttack = kAutoAttackOn;
        skipAiSkill();
    }
    gcoGameActor* owner = getOwnerActor();
    if (pgmGAcCharacter* character = pgmGAcCharacter::fromActor(owner))
    {
        gcoGameActor* target = skill->getTarget();
        // A skill the player casts on the character itself does not replace the last ordered
        // target, so the enemy chosen before is remembered. The current-skill target below is set
        // in either case.
        if (!fromAi && target != owner)
            character->setTargetByType(pgmTargetKind_LAST_ORDERED, target);
        character->setTargetByType(pgmTargetKind_CURRENT_SKILL, target);
    }
    skill->setOwner(owner);
    if (!m_queue.pushBack(skill))
    {
        skill->endSkill(pgmSkillEndReason_SKILL_CANCEL);
        freeSkill(skill);
        return false;
    }
    return true;
}

// The launches by name and by purpose end here too, and rely on the null test: an unknown name or
// a purpose without a usable skill arrives as a null definition and gives false.
bool pgmGCoSkillController::launchSkillDefinition(const pliSkill* definition, const pliConditionContext& context,
                                                  int32_t flags)
{
    pgmSkillManager* manager = pgmSkillManager::getInstanceDirect();
    pgmSkill* skill = manager && definition ? manager->createSkill(definition, context) : nullptr;
    return skill && launchSkill(skill, flags);
}

bool pgmGCoSkillController::launchSkillByName(const char* name, const pliConditionContext& context, int32_t flags)
{
    return launchSkillDefinition(findSkillDefinition(name), context, flags);
}

bool pgmGCoSkillController::launchSkillByPurpose(int32_t purpose, const pliConditionContext& context, int32_t flags)
{
    return launchSkillDefinition(findFirstUsableSkill(purpose), context, flags);
}

bool pgmGCoSkillController::launchSkillAtBestTarget(const pliSkill* definition, int32_t flags)
{
    gcoGameActor* owner = getOwnerActor();
    if (!owner || !definition)
        return false;
    const pliConditionContext context(owner->getWorld(), owner, chooseTargetFor(definition));
    launchSkillDefinition(definition, context, flags);
    return false;
}

const pliSkill* pgmGCoSkillController::resolveShortcutSkill(int32_t slot) const
{
    const pgmGCoSkillTreeController* tree = pgmGCoSkillTreeController::getFromActor(getOwnerActor());
    return tree ? tree->getBoundSkill(slot) : nullptr;
}

bool pgmGCoSkillController::launchBoundSkill()
{
    const pliSkill* definition = resolveShortcutSkill(kLaunchBindSlot);
    if (!definition)
        return false;
    if (m_actionController)
        m_actionController->setStance(pliLibEActionStance_OFFENSIVE);
    // The result of launchSkillAtBestTarget() does not tell whether a skill was queued, so the
    // length of the queue before and after does: a count of 1 growing to 2 means the launch was
    // accepted.
    const int32_t before = m_queue.getCount();
    launchSkillAtBestTarget(definition, kPlayerLaunchFlags);
    return m_queue.getCount() > before;
}

void pgmGCoSkillController::payCurrentSkillCost(float fraction)
{
    if (m_currentSkill)
        m_currentSkill->payCost(fraction);
}

// --- stopping

void pgmGCoSkillController::stopSkillDisplacement()
{
    pgmActionSimple* step = getStepAction();
    if (step->phase != pgmActionPhase_ENDED && step->getPriority() < pgmActionPriority_UNBREAKABLE)
    {
        if (m_actionController)
            m_actionController->stopAction(step, -1.0f);
        // The address of m_displacement is what updateDisplacement() names as the requester, so
        // the cancel refers to movement asked for by this controller.
        if (pgmGCoCharacterActionController* characterActions = pgmGetCharacterActionController(getOwnerActor()))
            characterActions->cancelDisplacement(&m_displacement);
    }
    m_state = pgmSkillControllerState_IDLE;
}

// Ends the current skill and, when a fallback is given, starts that at once without the queue. It
// also runs with no current skill, and then still cancels the step and resets the state. Without a
// fallback the controller is left in IDLE. The priority of the running step is not tested here:
// callers do that first.
void pgmGCoSkillController::endCurrent(int32_t reason, pgmSkill* fallback)
{
    gcoGameActor* owner = getOwnerActor();
    m_lastClearReason = reason;
    // No frame is at hand here, so the time of this end is filled in by the next update() that
    // reaches its time stamp.
    m_clearTimePending = true;
    if (reason == pgmSkillEndReason_SKILL_NO_ACTION_AVAILABLE && m_currentSkill && m_currentSkill->getDefinition())
        pgmAddCharacterEffectInfo(owner, kNoActionText, kDebugInfoKind, true);
    // The refund has to come before the skill is ended and freed below.
    if (m_currentSkill && pgmGetCharacterStateValue(owner, pliECharacterStateType_IMPACT_REACTION) == kReactionPause)
        m_currentSkill->refundCost();
    stopSkillDisplacement();
    getStepAction()->cancel();
    bool feedback = false;
    if (m_currentSkill)
    {
        pgmSkill* ending = m_currentSkill;
        // Detached before it is ended, so that a call reaching back into the controller finds no
        // current skill and cannot end this one twice. Whether it shows feedback is asked
        // beforehand, since the skill is gone after freeSkill().
        m_currentSkill = nullptr;
        feedback = ending->showsFailureFeedback();
        ending->endSkill(reason);
        freeSkill(ending);
    }
    if (fallback)
    {
        // Follows stopSkillDisplacement() on purpose: that call sets IDLE, which would otherwise
        // overwrite the starting state. The displacement status is reset too, or a failed path of
        // the old skill would end the fallback as soon as it gets ready.
        m_currentSkill = fallback;
        m_displacement.status = pgmSkillDisplacementController::kStatusWorking;
        m_state = pgmSkillControllerState_SKILL_STARTING;
        fallback->setOwner(owner);
        fallback->start();
    }
    // Shown only when no fallback took over; otherwise the character would complain about a path
    // while already doing something else.
    if (reason == pgmSkillEndReason_SKILL_DISPLACEMENT_PATH_NOT_FOUND && !m_currentSkill && feedback)
        launchLibraryEffect(kNoPathEffect);
    // Only the player gets the feedback. Reason 33 gives code 33 - 26 = 7 and plays
    // "not_in_range". Reasons above the known codes find no effect name and stay silent.
    if (gcoInstanceAs<pgmGAcPlayer>(owner) && reason > pgmSkillEndReason_FALSE_BECAUSE_START)
        playFailureFeedback(reason - pgmSkillEndReason_FALSE_BECAUSE_START);
}

void pgmGCoSkillController::endQueued(pgmSkill* skill, int32_t reason)
{
    skill->endSkill(reason);
    freeSkill(skill);
}

// Without force a step running above the limit keeps its skill and the result is null. With force
// the priority is ignored and the skill's fallback, if it names one, takes over. The fallback is
// created before endCurrent(), because it needs the launch context of the skill that is about to
// be freed. The result is the definition of the stopped skill, null if there was none.
const pliSkill* pgmGCoSkillController::stopCurrentSkill(int32_t reason, bool force, int32_t priorityLimit)
{
    if (!force && isStepRunningAbove(priorityLimit))
        return nullptr;
    const pliSkill* definition = m_currentSkill ? m_currentSkill->getDefinition() : nullptr;
    pgmSkill* fallback = nullptr;
    if (force && definition)
    {
        const pliSkill* fallbackDefinition = findSkillDefinition(definition->fallbackSkill.get());
        pgmSkillManager* manager = pgmSkillManager::getInstanceDirect();
        if (fallbackDefinition && manager)
            fallback = manager->createSkill(fallbackDefinition, m_currentSkill->getLaunchContext());
    }
    endCurrent(reason, fallback);
    return definition;
}

void pgmGCoSkillController::stopSkill(pgmSkill* skill, int32_t reason, bool force)
{
    if (!skill)
        return;
    if (skill == m_currentSkill)
    {
        stopCurrentSkill(reason, force, kStopPriorityLimit);
        return;
    }
    const int32_t index = m_queue.findIndex(skill);
    if (index < 0)
        return;
    // Taken out of the queue before it is ended, so that a call coming back from endSkill() cannot
    // find it there again. A skill that is neither current nor queued is left alone.
    m_queue.removeAt(index);
    endQueued(skill, reason);
}

// The current skill may survive when its step runs above the stop limit, but the queue is emptied
// regardless.
void pgmGCoSkillController::cancelCurrentSkill(int32_t reason)
{
    if (m_currentSkill && !isStepRunningAbove(kStopPriorityLimit))
        endCurrent(reason, nullptr);
    stopAllSkills(reason);
}

void pgmGCoSkillController::stopAllSkills(int32_t reason) { endEveryQueued(reason); }

// Undoes one launch per call, the newest first. With A playing and B and C waiting, three calls
// cancel C, B and then A. Force overrides only the skill's own refusal to be interrupted, not the
// priority of a running step.
void pgmGCoSkillController::cancelLastSkill(bool force)
{
    if (!m_queue.isEmpty())
    {
        pgmSkill* last = m_queue.back();
        m_queue.removeAt(m_queue.getCount() - 1);
        endQueued(last, pgmSkillEndReason_SKILL_CANCEL);
        return;
    }
    if (m_currentSkill && (force || m_currentSkill->isInterruptible()) && !isStepRunningAbove(kStopPriorityLimit))
        endCurrent(pgmSkillEndReason_SKILL_CANCEL, nullptr);
}

void pgmGCoSkillController::interruptCurrentSkill()
{
    const pgmSkill* skill = getCurrentSkill();
    if (skill && skill->hasLaunchFlags(pgmSkillLaunchFlag_FROM_AI) && !isStepRunningAbove(kStopPriorityLimit))
        endCurrent(pgmSkillEndReason_SKILL_INTERRUPT, nullptr);
}

void pgmGCoSkillController::cancelSkillsOnTarget(const gcoGameActor* target)
{
    // The limit here is UNBREAKABLE instead of the usual stop limit. Targets are compared by
    // address, so a null target matches the skills that have none.
    if (m_currentSkill && m_currentSkill->getTarget() == target && !isStepRunningAbove(pgmActionPriority_UNBREAKABLE))
        endCurrent(pgmSkillEndReason_SKILL_CANCEL, nullptr);
    // Runs backwards because removing an entry moves the later ones down: after removing index 2,
    // indices 0 and 1 still name the skills not yet looked at.
    for (int32_t i = m_queue.getCount() - 1; i >= 0; --i)
        if (m_queue[i]->getTarget() == target)
        {
            pgmSkill* skill = m_queue[i];
            m_queue.removeAt(i);
            endQueued(skill, pgmSkillEndReason_SKILL_CANCEL);
        }
}

void pgmGCoSkillController::stopSkillsOfPurpose(int32_t reason, int32_t purpose, bool invert)
{
    // With invert the test is turned round: false stops the skills that have the purpose, true
    // stops all those that have a different one.
    auto matches = [purpose, invert](const pgmSkill* skill) { return (skill->getPurpose() == purpose) != invert; };
    if (m_currentSkill && matches(m_currentSkill) && !isStepRunningAbove(kStopPriorityLimit))
        endCurrent(reason, nullptr);
    for (int32_t i = m_queue.getCount() - 1; i >= 0; --i)
        if (matches(m_queue[i]))
        {
            pgmSkill* skill = m_queue[i];
            m_queue.removeAt(i);
            endQueued(skill, reason);
        }
}

// Rushes through the rest of a skill in one call. It runs a normal update first, with a frame made
// from the host's time, and reads the definition only afterwards, since that update may have ended
// the skill or begun another.
void pgmGCoSkillController::skipCurrentSkill()
{
    if (!canSkipCurrentSkill())
        return;
    gcoFrameData frame;
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        if (const double* time = host->getTime())
            frame.time = *time;
    update(&frame);
    const pliSkill* definition = m_currentSkill ? m_currentSkill->getDefinition() : nullptr;
    if (!definition)
        return;
    // Bounded: a kind whose launcher index does not move (the charge) must
    // not hold the frame forever.
    const int32_t count = int32_t(definition->actionLaunchers.getCount());
    // At most count + 1 rounds. With 3 launchers and the index at 0, three rounds bring it to 3
    // and the loop ends; if the index never moves, the guard stops after the fourth.
    for (int32_t guard = 0; guard <= count && m_currentSkill->getStepIndex() < count; ++guard)
    {
        if (m_actionController)
            m_actionController->stopAllActions();
        m_currentSkill->selectNextAction();
    }
    if (!isStepRunningAbove(kStopPriorityLimit))
        endCurrent(pgmSkillEndReason_SKILL_SKIP, nullptr);
}

// --- failure feedback

void pgmGCoSkillController::launchLibraryEffect(const char* name)
{
    const pliEffectLibraryEntry* entry = pliEffectLibrary::findEntry(name);
    pgmEffectManager* effects = pgmEffectManager::getInstanceDirect();
    if (!entry || !effects)
        return;
    const pgmEffectContext context(getOwnerActor());
    effects->launchEffect(entry, context, -1, true);
}

void pgmGCoSkillController::playFailureFeedback(int32_t code)
{
    if (const char* name = feedbackEffectName(code))
        launchLibraryEffect(name);
}

// The same conversion from reason to code as in endCurrent(), but without its test for the player:
// the caller decides whose failures are shown.
void pgmGCoSkillController::playFailureFeedbackForReason(int32_t reason)
{
    if (reason > pgmSkillEndReason_FALSE_BECAUSE_START)
        playFailureFeedback(reason - pgmSkillEndReason_FALSE_BECAUSE_START);
}

// --- the state machine

void pgmGCoSkillController::takeNextQueuedSkill()
{
    if (m_queue.isEmpty())
        return;
    // A skill still held (one a definition change ended) goes first: it is
    // never simply forgotten.
    if (m_currentSkill)
    {
        if (m_currentSkill->getDefinition())
            m_currentSkill->endSkill(pgmSkillEndReason_LAUNCH_NEXT_SKILL_BEFORE_SKILL_END);
        freeSkill(m_currentSkill);
    }
    m_currentSkill = m_queue[0];
    m_queue.removeAt(0);
    // The movement results of the previous skill are wiped. Otherwise updateGettingReady() could
    // read an old failure, or take the new skill to be in range and turned to its target before it
    // has moved.
    m_displacement.status = pgmSkillDisplacementController::kStatusWorking;
    m_displacement.mode = pgmSkillDisplacementController::kModeNone;
    m_displacement.inRange = false;
    m_displacement.inOrientation = false;
    m_currentSkill->start();
    if (pgmGCoCharacterActionController* characterActions = pgmGetCharacterActionController(getOwnerActor()))
        characterActions->releasePath();
}

// Cancels the step left from before, so that updatePlaying() does not take its phase for progress
// of the skill that begins now.
void pgmGCoSkillController::enterPlaying()
{
    getStepAction()->cancel();
    m_state = pgmSkillControllerState_SKILL_PLAYING;
}

// One tick of the controller. The current skill is updated before the state machine, which
// therefore acts on fresh results. The stamp of the last end comes in between: an end caused by
// the state machine below is given its time on the next tick, and a null frame counts as time 0.
void pgmGCoSkillController::update(const gcoFrameData* frame)
{
    gcoGameActor* owner = getOwnerActor();
    if (pgmGCoMovementController* movement = pgmGetMovementController(owner))
    {
        gcoGameActor* target = m_currentSkill ? m_currentSkill->getTarget() : nullptr;
        // A skill cast on the character itself clears the look-at actor, since nobody can look at
        // themselves.
        movement->setLookAtActor(target == owner ? nullptr : target);
    }
    if (m_currentSkill)
        m_currentSkill->update(frame, m_state);
    if (m_clearTimePending)
    {
        m_clearTimePending = false;
        m_lastClearTime = frame ? float(frame->time) : 0.0f;
    }
    switch (m_state)
    {
    case pgmSkillControllerState_SKILL_STARTING:
        updateStarting();
        break;
    case pgmSkillControllerState_SKILL_GETTING_READY:
        updateGettingReady();
        break;
    case pgmSkillControllerState_SKILL_PLAYING:
        if (getAllowNextSkill() == kGCoSkillControllerForbid || m_queue.isEmpty())
            updatePlaying();
        else
        {
            // A skill waits behind the current one and cuts it short, unless
            // the current step is unbreakable: then the current skill plays
            // on and the queued one waits for its end.
            if (isStepRunningAbove(pgmActionPriority_VERY_HIGH))
                updatePlaying();
            else
            {
                // Ending the current skill and taking the next happen in the same tick, so no idle
                // frame falls between two skills in a chain.
                endCurrent(pgmSkillEndReason_LAUNCH_NEXT_SKILL_BEFORE_SKILL_END, nullptr);
                updateIdle();
            }
        }
        break;
    default:
        updateIdle();
        break;
    }
}

// Looks at one queued skill per call. If A fails its check and B waits behind it, A is ended in
// this call and B has its turn in a later one, after A's fallback if that started. A skill without
// a definition skips the check.
void pgmGCoSkillController::updateIdle()
{
    if (m_queue.isEmpty())
        return;
    pgmSkill* first = m_queue[0];
    int32_t reason = 0;
    if (first->getDefinition() && !checkSkillLaunch(first, first->hasLaunchFlags(pgmSkillLaunchFlag_IN_PLACE), reason))
    {
        // Taken for a moment all the same, so that its fallback may start
        // and the player sees why.
        takeNextQueuedSkill();
        stopCurrentSkill(reason, true, kStopPriorityLimit);
        return;
    }
    takeNextQueuedSkill();
    // Set after the skill has been taken, because takeNextQueuedSkill() leaves the state alone.
    m_state = pgmSkillControllerState_SKILL_STARTING;
}

// Waits until the skill's sight test has an answer, then checks the launch conditions once more,
// since cost, target or fight may have changed in the meantime.
void pgmGCoSkillController::updateStarting()
{
    pgmSkill* skill = m_currentSkill;
    if (!skill)
    {
        m_state = pgmSkillControllerState_IDLE;
        return;
    }
    gcoGameActor* owner = getOwnerActor();
    gcoGameActor* target = skill->getTarget();
    if (target && skill->hasLaunchFlags(pgmSkillLaunchFlag_FROM_AI))
        if (const pgmGAcGameState* state = owner ? pgmGAcGameState::findInWorld(owner->getWorld()) : nullptr)
            if (state->getControlledCharacter() != owner)
                if (pgmGAcCharacter* character = pgmGAcCharacter::fromActor(owner))
                    character->setTargetByType(pgmTargetKind_GUI_SELECTION, target);
    if (!skill->isSightConfirmed())
    {
        if (skill->getSightFailure() != 0)
            stopSkill(skill, skill->getSightFailure(), false);
        return;
    }
    int32_t reason = 0;
    if (!skill->getDefinition() || checkSkillLaunch(skill, skill->hasLaunchFlags(pgmSkillLaunchFlag_IN_PLACE), reason))
        m_state = pgmSkillControllerState_SKILL_GETTING_READY;
    else
        stopCurrentSkill(reason, true, kStopPriorityLimit);
}

// Runs every tick until the character has the right place and direction and the skill agrees to
// start. Stance and launch conditions are asked again each time, so a target that dies or a cost
// that can no longer be paid on the way ends the skill here, with its fallback.
void pgmGCoSkillController::updateGettingReady()
{
    pgmSkill* skill = m_currentSkill;
    if (!skill)
    {
        m_state = pgmSkillControllerState_IDLE;
        return;
    }
    const pliSkill* definition = skill->getDefinition();
    if (m_displacement.status == pgmSkillDisplacementController::kStatusFailed && definition)
    {
        stopCurrentSkill(m_displacement.failureReason, true, kStopPriorityLimit);
        return;
    }
    const int32_t purpose = skill->getPurpose();
    // Counters answer a blow at once: they skip the stance change, the repeated check and the
    // positioning.
    if (purpose == pliLibESkillPurpose_PARRY_COUNTER || purpose == pliLibESkillPurpose_DODGE_COUNTER)
    {
        enterPlaying();
        return;
    }
    if (m_actionController)
    {
        int32_t current = m_actionController->getStance();
        int32_t wanted = pgmConditionChecker::getRequiredStance(pliLibEActionStance(current), definition);
        // Both sides are resolved before they are compared. If the skill wants LAST_DESIRED, and
        // that is OFFENSIVE while the character already stands so, no request is made; comparing
        // the unresolved values would ask for a stance change on every tick.
        if (current == pliLibEActionStance_LAST_DESIRED)
            current = m_actionController->getLastDesiredStance();
        if (wanted == pliLibEActionStance_LAST_DESIRED)
            wanted = m_actionController->getLastDesiredStance();
        if (current != wanted)
            m_actionController->requestStance(wanted, pgmActionPriority_HIGH, pgmActionBlendMode_FROM_INFO, false);
    }
    int32_t reason = 0;
    const bool inPlace = skill->hasLaunchFlags(pgmSkillLaunchFlag_IN_PLACE);
    if (definition && !checkSkillLaunch(skill, inPlace, reason))
    {
        stopCurrentSkill(reason, true, kStopPriorityLimit);
        return;
    }
    bool inRange = true;
    bool inOrientation = true;
    if (skill->needsPositioning())
    {
        // Each requirement counts as met when the displacement reports it, when the skill is
        // launched in place, or when the skill does not ask for it. A skill that needs no
        // positioning at all keeps both at true.
        inRange = m_displacement.inRange || inPlace || skill->getPositioningMode() == pgmSkill::kPositionNone;
        inOrientation = m_displacement.inOrientation || inPlace || !skill->getTurnToTarget();
    }
    skill->onPositionChecked(inRange && inOrientation);
    // The order matters because evaluation stops at the first false: canStart() is asked only in
    // range, and mayAct() only when everything else holds.
    if (inRange && skill->canStart() && inOrientation && skill->mayAct())
        enterPlaying();
}

// Plays the launchers one after another. A step goes from IDLE, where the next launcher is chosen,
// to WAITING, where startStep() tries to hand it over, then to STARTED and ENDED, after which the
// cycle begins again. As long as mayAct() is false nothing moves, not even the clean-up of an
// ended step.
void pgmGCoSkillController::updatePlaying()
{
    pgmSkill* skill = m_currentSkill;
    if (!skill || !skill->mayAct())
        return;
    pgmActionSimple* step = getStepAction();
    if (step->phase == pgmActionPhase_ENDED)
    {
        skill->release(true);
        step->phase = pgmActionPhase_IDLE;
    }
    if (step->phase == pgmActionPhase_IDLE)
    {
        if (step->interrupted)
        {
            // The step was cut short: the character's reaction says how the
            // skill goes on.
            if (!skill->canBeCancelled())
            {
                endCurrent(pgmSkillEndReason_SKILL_INTERRUPT, nullptr);
                updateIdle();
                return;
            }
            switch (step->impactReaction)
            {
            case kReactionPause:
                // The step resumes from the time at which it was cut. It must also leave the
                // action controller: startStep() takes a step that is still current there as
                // already handed over and would never start it again.
                step->startOffset = step->interruptTime;
                step->phase = pgmActionPhase_WAITING;
                if (m_actionController && m_actionController->getCurrentAction() == step)
                    m_actionController->setCurrentAction(nullptr, false);
                return;
            case kReactionRestart:
                // Cleared first, or the next tick would see the same cut and restart once more. A
                // skill without positioning goes straight back to playing; others pass again
                // through sight, conditions and placement.
                step->interrupted = false;
                skill->start();
                if (skill->getPositioningMode() == pgmSkill::kPositionNone)
                    enterPlaying();
                else
                    m_state = pgmSkillControllerState_SKILL_STARTING;
                return;
            default:
                endCurrent(pgmSkillEndReason_SKILL_INTERRUPT, nullptr);
                updateIdle();
                return;
            }
        }
        // The previous step is complete: the next one.
        const int32_t previous = skill->getStepIndex();
        skill->selectNextAction();
        const pliSkill* definition = skill->getDefinition();
        if (!definition || skill->getStepIndex() >= int32_t(definition->actionLaunchers.getCount()))
        {
            const int32_t reason = skill->getEndReason(previous);
            if (reason == pgmSkillEndReason_SKILL_NO_ACTION_AVAILABLE)
                stopCurrentSkill(reason, true, kStopPriorityLimit);
            else
                endCurrent(reason, nullptr);
            updateIdle();
            return;
        }
        const pliActionSkillSet* launcher = skill->getCurrentLauncher();
        if (!launcher)
            return;
        // The two step actions take turns (0, 1, 0, ...), so the next launcher is set up on the
        // one the last step did not use. The pointer has to be fetched again after the switch.
        m_stepIndex ^= 1;
        step = getStepAction();
        step->cancel();
        gcoGameActor* owner = getOwnerActor();
        pgmGAcCharacter* character = pgmGAcCharacter::fromActor(owner);
        step->actionData = pliActionLibrary::findActionFor(character ? character->getCharacterElement() : nullptr,
                                                           launcher->id_action.get(), 0);
        step->owner = owner;
        step->startOffset = 0.0f;
        const int32_t priority = int32_t(launcher->priority.get());
        step->setPriority(priority != 0 ? priority : kDefaultStepPriority);
        // A launcher naming an action the library lacks plays nothing: the
        // step stays ready and the next frame moves on to the next launcher.
        if (step->actionData)
            step->phase = pgmActionPhase_WAITING;
    }
    if (step->phase == pgmActionPhase_WAITING)
        startStep();
    // startStep() may have stopped and freed the skill, or put a fallback in its place. Comparing
    // the pointers comes first so that a freed skill is not touched.
    if (skill == m_currentSkill && skill->isLaunched() && getStepAction()->phase == pgmActionPhase_STARTED)
        skill->setLaunched(false);
}

// Tries to hand the waiting step to the action controller, and is called again each tick until
// that succeeds. First it looks for room among the actions already there, pushing them aside when
// a next skill is allowed; then it builds the effect container and requests the step. When it
// returns early the step stays WAITING, unless the skill was stopped.
void pgmGCoSkillController::startStep()
{
    pgmSkill* skill = m_currentSkill;
    pgmActionSimple* step = getStepAction();
    if (!m_actionController || !skill)
        return;
    // Already handed over: the action controller starts it.
    if (m_actionController->getCurrentAction() == step)
        return;
    const bool allowNext = getAllowNextSkill() != kGCoSkillControllerForbid;
    const pgmAction* requested = m_actionController->getCurrentAction();
    // An action of equal priority keeps its place. Room set to true after a stop is an assumption,
    // since a stronger action can survive it; the test after setCurrentAction() finds out.
    bool room = !requested || requested->getPriority() < step->getPriority();
    if (!room && allowNext)
    {
        m_actionController->stopActionsByMask(pgmGCoActionController::kAllSlots, pgmActionPriority_VERY_HIGH,
                                              kStopBlend);
        room = true;
    }
    pgmGCoCharacterActionController* characterActions = pgmGetCharacterActionController(getOwnerActor());
    if (characterActions)
        if (const pgmActionSimple* secondary = characterActions->getSecondaryAction())
            if (secondary->getPriority() >= step->getPriority())
            {
                // The secondary action can withdraw room found above: under FORBID, one of the
                // same priority as the step blocks it even when no main action is requested.
                room = allowNext;
                if (allowNext)
                    m_actionController->stopActionsByMask(pgmGCoActionController::kAllSlots,
                                                          pgmActionPriority_VERY_HIGH, kStopBlend);
            }
    // A pose still weighing in the blend is faded out up to the step's
    // priority, and the step goes on, whenever a next skill is allowed.
    if (allowNext && characterActions && characterActions->isAnimationWeightAbove(0.0f))
    {
        m_actionController->stopActionsByMask(pgmGCoActionController::kAllSlots, step->getPriority(), kStopBlend);
        room = true;
    }
    if (!room)
        return;
    gcoGameActor* owner = getOwnerActor();
    // Tested at the handover because the character may have died since the launch check; a dead
    // one must not begin an action.
    if (!pgmFightManager::isActorAlive(owner))
    {
        stopCurrentSkill(pgmSkillEndReason_SKILL_DEAD_ON_START, true, kStopPriorityLimit);
        return;
    }
    // Brought up to date before the launch state is saved, so that the container is created from
    // the situation at this moment and not from that of the launch.
    skill->updateAreaTargets();
    pgmScratchEffectContext scratch;
    pgmEffectContext& context = scratch.get();
    skill->saveLaunchState(context);
    gcoActionContext& header = context.getHeader();
    // Both parameters use the same name; their metadata tells the skill from the launcher.
    header.addParam(gcoActionParam(pliConditionContext::kElementParam, pliSkill::getStaticMetadata(),
                                   reinterpret_cast<uintptr_t>(skill->getDefinition())));
    header.addParam(gcoActionParam(pliConditionContext::kElementParam, pliActionSkillSet::getStaticMetadata(),
                                   reinterpret_cast<uintptr_t>(skill->getCurrentLauncher())));
    pgmEffectContainer* container = nullptr;
    if (pgmEffectManager* effects = pgmEffectManager::getInstanceDirect())
        container = effects->createContainer(context);
    // Skill and step get the container before the step is requested, so that an action which
    // starts finds its effects in place. Without an effect manager the container is null and the
    // step plays without one.
    skill->attachLifeController(container);
    step->setEffectContainer(container);
    m_actionController->setCurrentAction(step, false);
    // Until the blender starts it, the step stays requested.
    if (m_actionController->getCurrentAction() == step)
    {
        step->phase = pgmActionPhase_WAITING;
        return;
    }
    // An unbreakable action refused the step: the step's container and the
    // skill's hold on it are given up, or each retry would leave one more
    // container whose life controller names the skill after it is freed.
    step->setEffectContainer(nullptr);
    // The step is still WAITING, so the next tick tries again with a new container.
    skill->leaveLifeController();
    if (pgmEffectManager* effects = pgmEffectManager::getInstanceDirect())
        effects->requestEnd(container);
}

// Sends the movement order of the current skill. The orientation ratio is refreshed even in IDLE,
// but an order is issued only while a skill is being started, prepared or played.
void pgmGCoSkillController::updateDisplacement(const gcoFrameData*)
{
    pgmSkill* skill = m_currentSkill;
    if (skill)
        m_displacement.orientationRatio = pliSkill::getOrientRatio(skill->getDefinition());
    if (m_state == pgmSkillControllerState_IDLE || !skill)
        return;
    pgmDisplacementOrder order;
    // A place already reached is remembered from one call to the next, so the character is not
    // sent off anew; every other earlier mode begins again as a move.
    int32_t mode = m_displacement.mode == pgmSkillDisplacementController::kModeReached
                       ? int32_t(pgmSkillDisplacementController::kModeReached)
                       : int32_t(pgmSkillDisplacementController::kModeMove);
    skill->computeDisplacement(order, mode);
    // A ready delay of 0 or more turns a move into holding the position; only a negative delay
    // lets the character walk. The in-place flag comes last because it overrides both, and with no
    // mode no order is sent.
    if (skill->getReadyDelay() >= 0.0f && mode == pgmSkillDisplacementController::kModeMove)
        mode = pgmSkillDisplacementController::kModeHold;
    if (skill->hasLaunchFlags(pgmSkillLaunchFlag_IN_PLACE))
        mode = pgmSkillDisplacementController::kModeNone;
    m_displacement.mode = mode;
    // A skill that is held back sends its order without a controller, yet still names the
    // requester, so that stopSkillDisplacement() can cancel it.
    order.controller = skill->isHeldBack() ? nullptr : &m_displacement;
    order.requester = &m_displacement;
    if (mode != pgmSkillDisplacementController::kModeNone)
        if (pgmGCoCharacterActionController* characterActions = pgmGetCharacterActionController(getOwnerActor()))
            characterActions->startDisplacement(order);
}
} // namespace ZendelGame

// --- the property table "PlaySkillController": the switches, the state,
// the current skill and the first queued ones.
namespace ZendelGame
{
namespace
{
using GCoSkillControllerController = pgmGCoSkillController;

constexpr CommonCore::zdEnumDictionaryEntry kAutoAttackNames[] = {
    {"ASSIST", GCoSkillControllerController::kAutoAttackAssist},
    {"ON", GCoSkillControllerController::kAutoAttackOn},
    {"OFF", GCoSkillControllerController::kAutoAttackOff},
    {nullptr, 0},
};

// A read of one value of the controller.
template <typename T, T (*Read)(const GCoSkillControllerController&)> bool get(T* out, gcoGameObject** object, int32_t)
{
    const GCoSkillControllerController* controller = gcoInstanceAs<GCoSkillControllerController>(object);
    if (!controller || !out)
        return false;
    *out = Read(*controller);
    return true;
}
// A write of one value of the controller.
template <typename T, void (*Write)(GCoSkillControllerController&, T)>
bool set(gcoGameObject** object, const T* value, int32_t)
{
    GCoSkillControllerController* controller = gcoInstanceAs<GCoSkillControllerController>(object);
    if (!controller || !value)
        return false;
    Write(*controller, *value);
    return true;
}

bool readLog(const GCoSkillControllerController& c) { return c.getLog(); }
void writeLog(GCoSkillControllerController& c, bool on) { c.setLog(on); }
// The launch switch is momentary: writing it launches, so it always reads off.
bool gCoSkillControllerReadFalse(const GCoSkillControllerController&) { return false; }
// Writing the launch switch launches the bound skill.
void writeLaunch(GCoSkillControllerController& c, bool on)
{
    // Switching it off does nothing: launching is the only effect, and there is no state to clear.
    if (on)
        c.launchBoundSkill();
}
int32_t readState(const GCoSkillControllerController& c) { return c.getState(); }
const char* gCoSkillControllerReadSkill(const GCoSkillControllerController& c) { return c.getCurrentSkillName(); }
// Writing a skill's name launches it at the best target, as the player does.
bool writeSkill(gcoGameObject** object, const char* value, int32_t)
{
    GCoSkillControllerController* controller = gcoInstanceAs<GCoSkillControllerController>(object);
    const pliSkill* definition = value ? GCoSkillControllerController::findSkillDefinition(value) : nullptr;
    if (!controller || !definition)
        return false;
    controller->launchSkillAtBestTarget(definition, GCoSkillControllerController::kPlayerLaunchFlags);
    return true;
}
int32_t readReason(const GCoSkillControllerController& c) { return c.getLastClearReason(); }
float readReasonTime(const GCoSkillControllerController& c) { return c.getLastClearReasonTime(); }
bool readShowFightInfo(const GCoSkillControllerController& c) { return c.getShowFightInfo(); }
void writeShowFightInfo(GCoSkillControllerController& c, bool on) { c.setShowFightInfo(on); }
int32_t readAutoAttack(const GCoSkillControllerController& c) { return c.getAutoAttack(); }
void writeAutoAttack(GCoSkillControllerController& c, int32_t mode) { c.setAutoAttack(mode); }
bool readBlock(const GCoSkillControllerController& c) { return c.getBlockMainActions(); }
void writeBlock(GCoSkillControllerController& c, bool on) { c.setBlockMainActions(on); }
gcoGameObject* readCurrent(const GCoSkillControllerController& c) { return c.getCurrentSkill(); }
// The place in the queue is a template argument, so each row of the table gets its own function.
template <int32_t Index> gcoGameObject* readQueued(const GCoSkillControllerController& c)
{
    return c.getQueuedSkill(Index);
}

// A row with a null setter is read only, as are the state, the last end and the queue. The queue
// can hold more skills than the five rows show; the later ones simply do not appear here.
gcoPropertyDescriptor s_gCoSkillControllerDescriptors[] = {
    gcoDescribeProperty("SKILL\\Log", gcoPropertyType::BOOL, &get<bool, &readLog>, &set<bool, &writeLog>),
    gcoDescribeProperty("SKILL\\LaunchSkill", gcoPropertyType::BOOL, &get<bool, &gCoSkillControllerReadFalse>,
                        &set<bool, &writeLaunch>),
    gcoDescribeProperty("SKILL\\State", gcoPropertyType::ENUM, &get<int32_t, &readState>, nullptr,
                        pgmSkillControllerStateEnumDict),
    gcoDescribeProperty("SKILL\\Skill", gcoPropertyType::TEXT, &get<const char*, &gCoSkillControllerReadSkill>,
                        &writeSkill),
    gcoDescribeProperty("SKILL\\LastClearReason", gcoPropertyType::ENUM, &get<int32_t, &readReason>, nullptr,
                        pgmSkillEndReasonEnumDict),
    gcoDescribeProperty("SKILL\\LastClearReasonTime", gcoPropertyType::FLOAT, &get<float, &readReasonTime>, nullptr),
    gcoDescribeProperty("SKILL\\ShowFightInfo", gcoPropertyType::BOOL, &get<bool, &readShowFightInfo>,
                        &set<bool, &writeShowFightInfo>),
    gcoDescribeProperty("SKILL\\AutoAttack", gcoPropertyType::ENUM, &get<int32_t, &readAutoAttack>,
                        &set<int32_t, &writeAutoAttack>, kAutoAttackNames),
    gcoDescribeProperty("SKILL\\BlockMainActions", gcoPropertyType::BOOL, &get<bool, &readBlock>,
                        &set<bool, &writeBlock>),
    gcoDescribeProperty("SKILLQUEUE\\CurrentSkill", gcoPropertyType::OBJECT, &get<gcoGameObject*, &readCurrent>,
                        nullptr),
    gcoDescribeProperty("SKILLQUEUE\\QueuedSkill0", gcoPropertyType::OBJECT, &get<gcoGameObject*, &readQueued<0>>,
                        nullptr),
    gcoDescribeProperty("SKILLQUEUE\\QueuedSkill1", gcoPropertyType::OBJECT, &get<gcoGameObject*, &readQueued<1>>,
                        nullptr),
    gcoDescribeProperty("SKILLQUEUE\\QueuedSkill2", gcoPropertyType::OBJECT, &get<gcoGameObject*, &readQueued<2>>,
                        nullptr),
    gcoDescribeProperty("SKILLQUEUE\\QueuedSkill3", gcoPropertyType::OBJECT, &get<gcoGameObject*, &readQueued<3>>,
                        nullptr),
    gcoDescribeProperty("SKILLQUEUE\\QueuedSkill4", gcoPropertyType::OBJECT, &get<gcoGameObject*, &readQueued<4>>,
                        nullptr),
};
// Taken from the array itself, so a new row is counted without further change, and the pointer
// list below grows with it.
constexpr uint32_t kGCoSkillControllerPropertyCount =
    sizeof(s_gCoSkillControllerDescriptors) / sizeof(s_gCoSkillControllerDescriptors[0]);
gcoDescriptorPointers<kGCoSkillControllerPropertyCount>
    s_gCoSkillControllerDescriptorList(s_gCoSkillControllerDescriptors);
gcoPropertyTable s_gCoSkillControllerPropertyTable("PlaySkillController", &pgmGCoSkillController::s_classDefinition,
                                                   s_gCoSkillControllerDescriptorList.items,
                                                   kGCoSkillControllerPropertyCount);
} // namespace
} // namespace ZendelGame
