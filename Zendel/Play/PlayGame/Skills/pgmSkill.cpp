/*
 * Runs one skill of a character from its launch to its end. The constructor reads ranges,
 * positioning mode and target from the definition and the launch context. start then resolves the
 * attack, and its result is what testActionLauncher later compares, so start has to come before
 * selectNextAction, which walks the definition's launchers in order. Meanwhile update advances the
 * timers that isPatient and hasGivenUp compare with their limits, and computeDisplacement turns
 * the positioning mode into a movement order. payCost and refundCost share the paid fraction, and
 * a property table at the end shows a skill's values.
 */
#include "Play/PlayGame/Skills/pgmSkill.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Skills/pgmConditionChecker.h"
#include "Play/PlayGame/Movement/pgmDisplacementOrder.h"
#include "Play/PlayGame/Effects/pgmEffectContainer.h"
#include "Play/PlayGame/Fights/pgmFightInstance.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/World/pgmGAcSquad.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Movement/pgmMakeDisplacementOrder.h"
#include "Play/PlayGame/Utils/pgmRandomFloat.h"
#include "Play/PlayGame/Effects/pgmSkillEffectLifeController.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Fights/pliFight.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"
#include "Play/PlayLibrary/Skills/pliSkillCondition_Range.h"

#include <cmath>

namespace ZendelGame
{
gcoGameObjectDefinition pgmSkill::s_classDefinition;

const char* pgmSkill::getRegisteredName() { return "Skill"; }

// The variable exists to run initAbstract while statics are initialised; its value is not read.
[[maybe_unused]] static const bool s_pgmSkillRegistered = pgmSkill::s_classDefinition.initAbstract(
    &gcoGameObject::s_classDefinition, sizeof(pgmSkill), &pgmSkill::getRegisteredName);

namespace
{
// The sight rays run this high above both characters.
constexpr float kSightHeight = 200.0f;
// Closer than this, updateSight would divide by a length near zero to get a direction, so it
// confirms the sight without a ray.
constexpr float kMinSightLength = 0.001f;
// The distance a held-back skill keeps at least.
constexpr float kHeldBackDistance = 400.0f;
// The positioning orders' speed and arrival tolerance.
constexpr float kPositionSpeed = 400.0f;
constexpr float kPositionTolerance = 50.0f;
// The delays and patience of a skill the artificial intelligence launched.
constexpr float kAiDelayMin = 0.1f;
constexpr float kAiDelayMax = 0.3f;
constexpr float kAiLongPatienceExtra = 10.0f;
constexpr float kAiStartPatience = 0.2f;
constexpr float kAiStartTimeout = 3.0f;

// Counters react at once: no act delay for them.
bool isCounterPurpose(int32_t purpose)
{
    // Relies on the order of the enumerators: a purpose inserted between these two would count as
    // a counter as well.
    return purpose >= pliLibESkillPurpose_ATTACK_OPPORTUNITY && purpose <= pliLibESkillPurpose_EVADE_COUNTER;
}

// The squad of the owner's spawn point, or null.
// The squad tests of a launcher. TRUE: every actor of the owner's squad
// passes. FALSE: the owner takes the squad's claim (only the first character
// that asks gets the actors, until the squad is revived) and at least one of
// them fails. ANY: always. Without squad, TRUE passes and FALSE fails.
// How far ahead a moving target's position is foreseen by the range test.
constexpr float kTargetMotionLookAhead = 0.5f;

using SquadClaim = void (*)(pgmGAcCharacter*, CommonCore::zdVector<gcoGameActor*>&);
template <typename Test> bool testSquad(int32_t wanted, gcoGameActor* owner, SquadClaim claim, Test test)
{
    // Leaving before the claim matters: a launcher that does not care about the squad must not use
    // the claim up.
    if (wanted == pliLibEBoolean_ANY)
        return true;
    CommonCore::zdVector<gcoGameActor*> actors;
    if (pgmGAcCharacter* character = pgmGAcCharacter::fromActor(owner))
    {
        if (wanted == pliLibEBoolean_TRUE)
            pgmGAcSquad::collectSquadActorsOf(character, actors);
        else
            claim(character, actors);
    }
    // An empty list leaves this true, so a claim that hands out no actors makes the FALSE test
    // fail whatever the squad is doing.
    bool all = true;
    for (gcoGameActor* actor : actors)
        all = all && test(actor);
    return wanted == pliLibEBoolean_TRUE ? all : !all;
}
} // namespace

// Without a definition only the owner links are set; ranges, modes and target stay as the context
// and the field defaults give them.
pgmSkill::pgmSkill(const pliSkill* definition, const pliConditionContext& context)
    : m_definition(definition), m_launchContext(context)
{
    gcoGameActor* owner = context.getSubject();
    m_owner = owner;
    m_sightRays.setOwner(owner);
    m_launchEffectContext.setOwner(owner);
    if (!definition)
        return;
    m_useSlot = pliSkill::getUseSlot(definition);
    m_minDistance = pliSkill::getMinRange(definition);
    m_maxDistance = pliSkill::getMaxRange(definition);
    m_positionsWhilePlaying = pliSkill::getWhilePlaying(definition);
    m_raycastMode = pliSkill::getTargetRayCast(definition);
    // Two target kinds override the target of the launch context: the other player's character,
    // looked up in the owner's world, and the owner itself, which is stored as no target. Other
    // kinds keep the target they came with.
    if (definition->target.get() == pliLibESkillTarget_OTHER_PLAYER)
    {
        const pgmGAcGameState* state = owner ? pgmGAcGameState::findInWorld(owner->getWorld()) : nullptr;
        setTarget(state ? state->getOtherPlayerCharacterOf(owner) : nullptr);
    }
    else if (definition->target.get() == pliLibESkillTarget_SELF)
        setTarget(nullptr);
    // A range condition takes precedence: getRelativePosition, which also fills
    // m_relativePosition, is asked only when there is none.
    if (pliSkill::findCondition(definition, pliSkillCondition_Range::getStaticMetadata()))
        m_positioningMode = kPositionRange;
    else if (pliSkill::getRelativePosition(definition, m_relativePosition))
        m_positioningMode = kPositionRelative;
    m_repulsionPower = definition->repulsionPower.get();
}

pgmSkill::~pgmSkill()
{
    leaveLifeController();
    m_sightRays.release(true, false);
}

// Only a destroying release takes leave of the life controller. Otherwise the pointer is just
// dropped, and the destructor then finds nothing left to leave.
void pgmSkill::release(bool destroying)
{
    if (destroying)
        leaveLifeController();
    m_lifeController = nullptr;
    gcoGameObject::release(destroying);
}

// The member is cleared before the calls out. If removing the last user destroys the controller,
// onLifeControllerDestroyed has nothing to clear, and a repeated call returns at once. setSkill
// comes before removeUser because the controller may not outlive the latter.
void pgmSkill::leaveLifeController()
{
    pgmSkillEffectLifeController* controller = m_lifeController;
    m_lifeController = nullptr;
    if (!controller)
        return;
    controller->setSkill(nullptr);
    // The last user leaving lets the container finish the step's effects.
    controller->removeUser(this);
}

void pgmSkill::onLifeControllerDestroyed(pgmEffectLifeController* controller)
{
    // A late notice from a controller that was replaced must not clear the current one.
    if (controller == m_lifeController)
        m_lifeController = nullptr;
}

gcoGameActor* pgmSkill::getOwnerActor() const { return gcoInstanceAs<gcoGameActor>(m_owner); }

gcoGameActor* pgmSkill::getTarget() const { return m_launchContext.getTarget(); }

// --- the controller's operations

void pgmSkill::update(const gcoFrameData* frame, int32_t controllerState)
{
    // A missing frame counts as no time passed, so the timers stand still.
    const float dt = frame ? frame->durations[0] : 0.0f;
    switch (controllerState)
    {
    // update looks at the sight in this state alone, and the time spent here is what the start
    // limits of isPatient and hasGivenUp measure.
    case pgmSkillControllerState_SKILL_STARTING:
        updateSight();
        m_timeStarting += dt;
        break;
    case pgmSkillControllerState_SKILL_PLAYING:
        m_actDelay -= dt;
        break;
    // Both delays run together, so getting ready also uses up the act delay: after 0.1 spent here,
    // an act delay of 0.3 has 0.2 left for the playing state.
    case pgmSkillControllerState_SKILL_GETTING_READY:
        m_readyDelay -= dt;
        m_actDelay -= dt;
        break;
    default:
        break;
    }
    // Waiting is counted once the skill may act and its ready delay has dropped below zero; a
    // delay of exactly zero does not count yet. The sum feeds the patience limits.
    if (mayAct() && m_readyDelay < 0.0f)
        m_timeWaiting += dt;
}

// Works over several updates: one call sends the rays and returns, later calls read their flags
// until none is pending. Once the sight is confirmed, or without owner or target, it does nothing.
void pgmSkill::updateSight()
{
    gcoGameActor* owner = getOwnerActor();
    gcoGameActor* target = getTarget();
    if (m_sightConfirmed || !target || !owner)
        return;
    if (!m_sightRays.getFirst())
    {
        // One ray each way between the two characters, above their heads.
        CommonCore::zdVec3 from = owner->getPosition();
        CommonCore::zdVec3 to = target->getPosition();
        from.z += kSightHeight;
        to.z += kSightHeight;
        const CommonCore::zdVec3 offset = to - from;
        const float length = offset.length();
        if (length <= kMinSightLength)
        {
            m_sightConfirmed = true;
            return;
        }
        const CommonCore::zdVec3 direction = offset * (1.0f / length);
        uint32_t mask = 0;
        pgmAddRaycastModeMask(m_raycastMode, mask);
        const CommonCore::zdVec3 starts[2] = {from, to};
        const CommonCore::zdVec3 directions[2] = {direction, direction * -1.0f};
        for (int32_t i = 0; i < 2; ++i)
        {
            pgmRayQuery ray = pgmMakeRayQuery(starts[i], directions[i], length, mask);
            // Both rays run between the two characters, so both are left out; otherwise their own
            // shapes could count as obstacles.
            ray.ignoredActor = owner->getEngineId();
            ray.ignoredObject = target->getEngineId();
            m_sightRays.query(ray);
        }
        return;
    }
    const int flags = m_sightRays.getShapeFlags();
    // Nothing is decided while a ray is still out, even when the other one has already hit
    // something.
    if (flags & pgmRaycastRange::kPending)
        return;
    // A single hit is enough to fail the sight. The reason is noted but the sight stays
    // unconfirmed, so the test can go on in later updates.
    if (flags & pgmRaycastRange::kSomeHit)
        m_sightFailure = pgmSkillEndReason_NOT_IN_SIGHT;
    else
        m_sightConfirmed = true;
    m_sightRays.release(true, false);
}

// Drops the definition and the target but keeps the owner, whose repulsion, changed by start, goes
// back to normal. Afterwards getName is empty, getPurpose is 0 and isInterruptible is true. A
// refund has to come before this call, because refundCost does nothing without a definition.
void pgmSkill::endSkill(int32_t)
{
    m_launcherIndex = -1;
    m_stepNumber = -1;
    m_definition = nullptr;
    setTarget(nullptr);
    m_launched = false;
    applyRepulsion(pliLibEMovementRepulsionPowerType_NORMAL);
}

void pgmSkill::applyRepulsion(int32_t power) const
{
    if (pgmGCoMovementController* movement = pgmGetMovementController(getOwnerActor()))
        movement->setRepulsionLevel(power);
}

// Without a definition the answer is true. Before the first step, or when the step number lies
// past the last launcher, the skill's own flag decides instead of a launcher's.
bool pgmSkill::isInterruptible() const
{
    if (!m_definition)
        return true;
    const CommonCore::zdLibArray<pliActionSkillSet>& launchers = m_definition->actionLaunchers;
    if (m_stepNumber >= 0 && uint32_t(m_stepNumber) < launchers.getCount())
        return launchers[uint32_t(m_stepNumber)].canBeCanceled;
    return m_definition->canBeCanceled;
}

// The qualified call uses this class's answer even if a derived class has its own isInterruptible.
bool pgmSkill::canBeCancelled() const { return pgmSkill::isInterruptible(); }

void pgmSkill::setDefinition(const pliSkill* definition)
{
    m_definition = definition;
    // Both counters are reset before the hook runs, so onDefinitionSet sees the new skill at its
    // beginning.
    m_launcherIndex = -1;
    m_stepNumber = -1;
    onDefinitionSet();
}

float pgmSkill::getMaxDistance() const
{
    // A held-back skill uses the larger of its minimum and 400, so that the maximum never falls
    // below the minimum: a minimum of 150 gives 400, one of 600 gives 600.
    if (m_heldBack)
        return m_minDistance > kHeldBackDistance ? m_minDistance : kHeldBackDistance;
    return m_maxDistance;
}

bool pgmSkill::saveLaunchState(pgmEffectContext& out) const { return out.copy(m_launchEffectContext); }

void pgmSkill::onPositionChecked(bool) {}

void pgmSkill::onStepHook() {}

// An index of -1 says that no launcher was chosen before the search ran out, so the skill never
// acted. After launcher 0 has played, running out is the normal end.
int32_t pgmSkill::getEndReason(int32_t previousLauncherIndex) const
{
    return previousLauncherIndex == -1 ? pgmSkillEndReason_SKILL_NO_ACTION_AVAILABLE : pgmSkillEndReason_SKILL_ENDED;
}

bool pgmSkill::needsPositioning() const
{
    // A skill on the owner itself has nobody to walk to, whatever its noPositionning flag says.
    return m_definition && !m_definition->noPositionning && m_definition->target.get() != pliLibESkillTarget_SELF;
}

const char* pgmSkill::getName() const
{
    const char* name = m_definition ? m_definition->name.get() : nullptr;
    return name ? name : "";
}

int32_t pgmSkill::getPurpose() const { return m_definition ? int32_t(m_definition->purpose.get()) : 0; }

// Prepares the launch: counters, effect context, attack result, area targets, then delays. The
// attack has to be resolved before the effect target is built from its result.
void pgmSkill::start()
{
    m_launcherIndex = -1;
    m_stepNumber = -1;
    m_sightFailure = 0;
    gcoGameActor* owner = getOwnerActor();
    gcoGameActor* target = getTarget();
    gcoActionContext& header = m_launchEffectContext.getHeader();
    header.setWorld(m_launchContext.getWorld());
    header.setSubject(owner);
    header.copyParams(m_launchContext.getParams());
    m_launchEffectContext.setOwner(owner);
    // Set without a result first, so that the context has its target even when there is no
    // definition and the method stops below.
    m_launchEffectContext.getTarget() = pgmEffectSource(target);
    if (!m_definition)
        return;
    if (pgmFightManager* fights = pgmFightManager::getInstance())
        fights->markStayInFight(target, owner);
    pgmFightManager::resolveAttack(owner, target, pgmIsBehind(owner, target), false, m_definition, m_attackResult,
                                   true);
    updateAreaTargets();
    // An area skill keeps the plain target set above, since updateAreaTargets has just stored one
    // result per actor in the area list.
    if (m_definition->target.get() != pliLibESkillTarget_AOE)
        m_launchEffectContext.getTarget() = pgmEffectSource(target, m_attackResult);
    if (m_launchFlags & pgmSkillLaunchFlag_FROM_AI)
    {
        initReadyDelay(kAiDelayMin, kAiDelayMax);
        // Player-type characters get no act delay either, even when the artificial intelligence
        // launched the skill.
        if (!pgmIsPlayerTypeCharacter(owner) && !isCounterPurpose(getPurpose()))
            initActDelay(kAiDelayMin, kAiDelayMax);
        pgmGAcCharacter* character = pgmGAcCharacter::fromActor(owner);
        if (const pliCharacter* definition = character ? character->getCharacterElement() : nullptr)
        {
            // A patience of 5 gives limits of 5 and 15: past the first isPatient turns false, past
            // the second hasGivenUp turns true. A patience of 0 switches the first limit off and
            // leaves the second at 10.
            const float patience = definition->fight.get()->patience;
            setPatience(patience, patience + kAiLongPatienceExtra);
        }
        setStartPatience(kAiStartPatience, kAiStartTimeout);
    }
    applyRepulsion(m_repulsionPower);
    // Clearing the flag is what makes updateSight send its rays; while it is true that method
    // returns at once.
    if ((m_launchFlags & pgmSkillLaunchFlag_IN_PLACE) && m_raycastMode == pliLibERayCastType_VISIBLE && target)
        m_sightConfirmed = false;
}

// Fills the movement order and may change the caller's mode. Without owner or skill controller, or
// while the character is stunned, both stay as the caller passed them.
void pgmSkill::computeDisplacement(pgmDisplacementOrder& order, int32_t& mode)
{
    gcoGameActor* owner = getOwnerActor();
    pgmGCoSkillController* controller = pgmGCoSkillController::getFromActor(owner);
    if (!owner || !controller)
        return;
    const pgmCharacterState* state = pgmGetCharacterState(owner);
    if (state && state->isStunned())
        return;
    gcoGameActor* target = getTarget();
    pgmDisplacementController* skillDisplacement = &controller->getDisplacementController();
    if (m_positioningMode != kPositionNone)
    {
        // With a use slot the kind moves from 2 to 3 once isPatient turns false; without one it
        // stays 1.
        int32_t kind = 1;
        if (m_useSlot)
            kind = isPatient() ? 2 : 3;
        if (m_positioningMode == kPositionRelative)
            order = pgmMakeDisplacementOrderToActorOffset(target, kind, getTargetPosition(), kPositionSpeed,
                                                          kPositionTolerance, skillDisplacement);
        else
            order = pgmMakeDisplacementOrderToActorInRange(target, kind, getMinDistance(), getMaxDistance(),
                                                           kPositionSpeed, kPositionTolerance, skillDisplacement);
        // The mode is touched here only while a step's action is really running, neither idle nor
        // ended. It becomes 0 if the skill does not position while playing, else 1 until mayAct
        // holds and 2 from then on.
        const pgmAction* step = controller->getStepAction();
        if (controller->getState() == pgmSkillControllerState_SKILL_PLAYING && step &&
            step->phase != pgmActionPhase_IDLE && step->phase != pgmActionPhase_ENDED)
        {
            if (!positionsWhilePlaying())
                mode = 0;
            else
                mode = mayAct() ? 2 : 1;
        }
    }
    else if (needsPositioning())
        order = pgmMakeDisplacementOrderToActor(target, skillDisplacement);
    else
        mode = 0;
    // Reached in the case without positioning too: the order is then marked as built with the
    // caller's content, and mode is 0.
    order.built = 1;
    order.request.mode = m_raycastMode;
}

void pgmSkill::updateAreaTargets()
{
    if (!m_definition || m_definition->target.get() != pliLibESkillTarget_AOE)
        return;
    // Cleared before the checks below, so that a missing fight manager or owner leaves empty lists
    // instead of the actors of an earlier call.
    m_areaActors.clear();
    m_areaTargets.clear();
    m_launchEffectContext.getAreaTargets().clear();
    const pgmFightManager* fights = pgmFightManager::getInstance();
    gcoGameActor* owner = getOwnerActor();
    if (!fights || !owner)
        return;
    pgmFightQuery query;
    query.angle = m_definition->aoeAngle;
    query.range = m_definition->aoeRadius;
    query.sideMode = 0;
    query.lifeMode = 0;
    // The area lies round the owner, not round the target.
    query.source = owner;
    query.centre = owner;
    fights->getInstanceData().collectMatching(query, m_areaActors);
    // The two lists run in parallel by index. If there is no room for the results, no attack is
    // resolved and the effect context keeps an empty area.
    if (!m_areaTargets.resize(m_areaActors.getCount()))
        return;
    // Every actor of the area meets the attack as the owner faces its target.
    gcoGameActor* target = getTarget();
    const bool facing = target && !pgmIsBehind(target, owner);
    for (int32_t i = 0; i < m_areaActors.getCount(); ++i)
    {
        m_areaTargets[i].actor = m_areaActors[i];
        pgmFightManager::resolveAttack(owner, m_areaActors[i], facing, false, m_definition, m_areaTargets[i].result,
                                       true);
        // The step's effects reach every actor of the area with its result.
        m_launchEffectContext.getAreaTargets().pushBack(pgmEffectSource(m_areaActors[i], m_areaTargets[i].result));
    }
}

// --- the steps

const pliActionSkillSet* pgmSkill::getCurrentLauncher() const
{
    // Null before the first selectNextAction, when the index is -1, and after a search that found
    // nothing, when it equals the launcher count.
    if (!m_definition || m_launcherIndex < 0 || uint32_t(m_launcherIndex) >= m_definition->actionLaunchers.getCount())
        return nullptr;
    return &m_definition->actionLaunchers[uint32_t(m_launcherIndex)];
}

// The index says which launcher plays, the step number how many were asked for, and they drift
// apart when launchers are skipped. After launcher 0 played as step 0, both become 1; if launcher
// 1 fails its tests the index moves to 2 while the step stays 1.
void pgmSkill::selectNextAction()
{
    ++m_launcherIndex;
    ++m_stepNumber;
    const int32_t first = m_launcherIndex;
    searchLauncher(false);
    if (!m_definition || uint32_t(m_launcherIndex) < m_definition->actionLaunchers.getCount())
        return;
    // A player-style character under direct control still acts when only
    // the distance keeps every launcher out.
    gcoGameActor* owner = getOwnerActor();
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(owner);
    if (character && character->getControlKind() == 1 && pgmIsPlayerTypeCharacter(owner))
    {
        // The second pass starts from the same launcher and the same step number, this time
        // ignoring distances.
        m_launcherIndex = first;
        searchLauncher(true);
    }
}

// Leaves m_launcherIndex on the first launcher that passes, or equal to the count when none does,
// which callers take as the end. It never goes back, so launchers play in the definition's order.
void pgmSkill::searchLauncher(bool skipDistance)
{
    if (!m_definition)
        return;
    const CommonCore::zdLibArray<pliActionSkillSet>& launchers = m_definition->actionLaunchers;
    const int32_t count = int32_t(launchers.getCount());
    for (; m_launcherIndex < count; ++m_launcherIndex)
    {
        const pliActionSkillSet& entry = launchers[uint32_t(m_launcherIndex)];
        // A launcher index of -1 fits any step, another value only the step of that number.
        // Testing this first keeps launchers meant for other steps from taking a squad claim.
        if ((entry.index == -1 || entry.index == m_stepNumber) &&
            testActionLauncher(entry, m_attackResult, getOwnerActor(), getTarget(), skipDistance))
            return;
    }
}

bool pgmSkill::testActionLauncher(const pliActionSkillSet& entry, const pgmAttackResult& result, gcoGameActor* owner,
                                  gcoGameActor* target, bool skipDistance) const
{
    // A member without action controller counts as alerted, so it cannot make the FALSE test pass
    // by itself.
    const bool alerted = testSquad(entry.squadAlerted.get(), owner, &pgmGAcSquad::collectSquadActorsOnceA,
                                   [](gcoGameActor* member)
                                   {
                                       pgmGCoActionController* actions = pgmGetActionController(member);
                                       return !actions || actions->getStance() == pliLibEActionStance_ALERTED;
                                   });
    if (!alerted)
        return false;
    const pgmFightManager* fights = pgmFightManager::getInstance();
    // Without a fight manager no member counts as fighting.
    const bool inFight = testSquad(entry.squadInFight.get(), owner, &pgmGAcSquad::collectSquadActorsOnceB,
                                   [fights](gcoGameActor* member) { return fights && fights->isActorInFight(member); });
    if (!inFight)
        return false;
    // The two critical tests leave ANY alone, which passes with either result.
    if (entry.attackCritical.get() == pliLibEBoolean_TRUE && !result.critical)
        return false;
    if (entry.attackCritical.get() == pliLibEBoolean_FALSE && result.critical)
        return false;
    // An equality, not a mere requirement: a launcher that asks for no target is refused when
    // there is one. Skills on the owner itself skip the test.
    if (m_definition && m_definition->target.get() != pliLibESkillTarget_SELF &&
        bool(entry.targetRequired) != (target != nullptr))
        return false;
    if (!skipDistance && !isLauncherInRange(entry, owner, target))
        return false;
    if (entry.attackResult.get() != pliLibEAttackResultType_ANY)
    {
        // The flag turns the test round: when false, the launcher plays for every result except
        // the named one.
        const bool same = result.resultCode == int32_t(entry.attackResult.get());
        if (same != bool(entry.attackResultValue))
            return false;
    }
    if (const pliCommandCondition_Set* conditions = entry.conditionSet.get())
    {
        // When no check function is installed, a launcher with conditions is refused rather than
        // let through.
        pgmConditionChecker::ConditionSetCheck check = pgmConditionChecker::getConditionSetCheck();
        if (!check || !check(conditions, owner, target))
            return false;
    }
    return true;
}

bool pgmSkill::isLauncherInRange(const pliActionSkillSet& entry, const gcoGameActor* owner, const gcoGameActor* target)
{
    // A maximum of -1 means no distance limit, and the minimum is then ignored as well. Without
    // both actors there is nothing to measure, so the launcher passes.
    if (float(entry.maxDist) == -1.0f || !owner || !target)
        return true;
    float distance = pgmGetCharacterEdgeDistance(owner, target);
    // A target on the move is judged where it will stand half a second on.
    if (const pgmGCoCharacterActionController* actions =
            pgmGetCharacterActionController(const_cast<gcoGameActor*>(target)))
    {
        const CommonCore::zdVec3 motion = actions->predictDisplacement(kTargetMotionLookAhead);
        // Any motion replaces the edge distance by the foreseen distance between centres less both
        // melee ranges. Centres 300 apart with ranges of 50 and 60 give 190, which a maximum of
        // 200 accepts.
        if (motion.x != 0.0f || motion.y != 0.0f || motion.z != 0.0f)
            distance = (target->getPosition() + motion - owner->getPosition()).length() - pgmGetMeleeRange(owner) -
                       pgmGetMeleeRange(target);
    }
    return float(entry.minDist) <= distance && distance <= float(entry.maxDist);
}

// --- delays and patience

void pgmSkill::setRandomDelayA(float a, float b)
{
    m_readyDelay = pgmRandomFloat(a, b);
    // The drawn value is kept beside the running one: update counts the latter down, while
    // initReadyDelay looks at the former to see whether a delay was set.
    m_readyDelayInitial = m_readyDelay;
}

void pgmSkill::setRandomDelayB(float a, float b)
{
    m_actDelay = pgmRandomFloat(a, b);
    m_actDelayInitial = m_actDelay;
}

// Here -1 stands for no delay drawn yet, so a delay set before start is kept and not drawn again.
// initActDelay follows the same rule.
void pgmSkill::initReadyDelay(float a, float b)
{
    if (m_readyDelayInitial == -1.0f)
        setRandomDelayA(a, b);
}

void pgmSkill::initActDelay(float a, float b)
{
    if (m_actDelayInitial == -1.0f)
        setRandomDelayB(a, b);
}

void pgmSkill::setPatience(float patience, float longPatience)
{
    m_patience = patience;
    m_longPatience = longPatience;
}

void pgmSkill::setStartPatience(float shortPatience, float timeout)
{
    m_startPatience = shortPatience;
    m_startTimeout = timeout;
}

// Either limit is enough, and a limit of zero or less is off. With a start timeout of 3, a skill
// that has spent 3.1 starting gives up however little it has waited.
bool pgmSkill::hasGivenUp() const
{
    return (m_startTimeout > 0.0f && m_timeStarting > m_startTimeout) ||
           (m_longPatience > 0.0f && m_timeWaiting > m_longPatience);
}

bool pgmSkill::isPatient() const
{
    // update only adds to the starting time, so a skill that was slow to start remains impatient
    // in the later states too.
    if (m_startPatience > 0.0f && m_timeStarting > m_startPatience)
        return false;
    return !(m_patience > 0.0f && m_timeWaiting > m_patience);
}

// --- costs

void pgmSkill::computeCosts()
{
    // Runs again at each payment and refund, so the costs are those the character state gives at
    // that moment. Without a state all three are 0.
    const pgmCharacterState* state = pgmGetCharacterState(getOwnerActor());
    const pliSkillParameters* parameters = m_definition ? &m_definition->getParameters() : nullptr;
    m_concentrationCost = state ? state->getSkillConcentrationCost(parameters) : 0.0f;
    m_rageCost = state ? state->getSkillRageCost(parameters) : 0.0f;
    m_lifeCost = state ? state->getSkillLifeCost(parameters) : 0.0f;
}

namespace
{
// The inventory belongs to the game state of the owner's world, not to the character; null without
// owner or state.
pgmGCoInventory* findPartyInventory(const gcoGameActor* owner)
{
    const pgmGAcGameState* state = owner ? pgmGAcGameState::findInWorld(owner->getWorld()) : nullptr;
    return state ? state->getInventory() : nullptr;
}
} // namespace

// Takes a share of the costs and adds it to the paid fraction. With a life cost of 40, two
// payments of 0.5 take 20 each, and a third returns at once because the fraction has reached 1.
void pgmSkill::payCost(float fraction)
{
    if (m_paidFraction >= 1.0f || !m_definition)
        return;
    // The item cost is taken with the first payment only, so that a cost paid
    // in parts takes what the launch check asked for and refundCost gives back.
    const bool firstPayment = m_paidFraction <= 0.0f;
    m_paidFraction += fraction;
    computeCosts();
    gcoGameActor* owner = getOwnerActor();
    pgmFightManager::addLife(owner, -fraction * m_lifeCost);
    pgmFightManager::addConcentration(owner, -fraction * m_concentrationCost);
    pgmFightManager::addRage(owner, -fraction * m_rageCost);
    const pliSkillParameters& parameters = m_definition->getParameters();
    const char* item = parameters.itemId.get();
    if (firstPayment && item && *item && parameters.itemCost > 0u)
        if (pgmGCoInventory* inventory = findPartyInventory(owner))
            inventory->removeItem(pgmInventoryEntry(pgmItemKey(item), int32_t(parameters.itemCost), true), 0);
}

// Gives back the share that was paid: half of a rage cost of 30 returns 15. With the fraction back
// at 0, a later payCost counts as a first payment and takes the item again.
void pgmSkill::refundCost()
{
    if (m_paidFraction <= 0.0f || !m_definition)
        return;
    computeCosts();
    gcoGameActor* owner = getOwnerActor();
    pgmFightManager::addLife(owner, m_paidFraction * m_lifeCost);
    pgmFightManager::addConcentration(owner, m_paidFraction * m_concentrationCost);
    pgmFightManager::addRage(owner, m_paidFraction * m_rageCost);
    const pliSkillParameters& parameters = m_definition->getParameters();
    const char* item = parameters.itemId.get();
    // The first payment took the whole item cost, so all of it comes back however small the paid
    // fraction is.
    if (item && *item && parameters.itemCost > 0u)
        if (pgmGCoInventory* inventory = findPartyInventory(owner))
            inventory->addItem(pgmInventoryEntry(pgmItemKey(item), int32_t(parameters.itemCost), true), 0);
    // Paid back once: a second refund has nothing left to give.
    m_paidFraction = 0.0f;
}

// --- the step's effects

bool pgmSkill::attachLifeController(pgmEffectContainer* container)
{
    if (!container)
        return false;
    auto* controller =
        gcoInstanceAs<pgmSkillEffectLifeController>(pgmSkillEffectLifeController::s_classDefinition.create());
    if (!controller)
        return false;
    // Until the container accepts the controller it belongs to this method, which has to free it
    // on refusal. The member is set only after that, so leaveLifeController never meets a freed
    // one.
    if (!container->addLifeController(controller, this, "skill"))
    {
        controller->destroy(gcoGameObject::kDestroyFree);
        return false;
    }
    m_lifeController = controller;
    controller->setSkill(this);
    return true;
}
} // namespace ZendelGame

// --- the property table "Skill": what the debug views show of a running skill.
namespace ZendelGame
{
namespace
{
// The dictionary is passed just for Purpose, the one enum property; the others leave it null.
template <typename Get>
gcoPropertyDescriptor describeSkill(const char* name, int32_t type, Get get,
                                    const CommonCore::zdEnumDictionaryEntry* dictionary = nullptr)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(get, nullptr, 0, 0, 0, dictionary);
    return descriptor;
}

// Read is a template argument, so each property gets a plain function of its own without stored
// state. If the object is not a skill it returns false and leaves the output untouched.
template <typename T, T (*Read)(const pgmSkill&)> bool pgmSkillReadSkill(T* out, gcoGameObject** object, int32_t)
{
    const pgmSkill* skill = gcoInstanceAs<pgmSkill>(object);
    if (!skill || !out)
        return false;
    *out = Read(*skill);
    return true;
}

const char* skillName(const pgmSkill& skill) { return skill.getName(); }
int32_t skillPurpose(const pgmSkill& skill) { return skill.getPurpose(); }
bool skillFromAi(const pgmSkill& skill) { return (skill.getLaunchFlags() & pgmSkillLaunchFlag_FROM_AI) != 0; }
float skillMinimum(const pgmSkill& skill) { return skill.getMinDistance(); }
float skillMaximum(const pgmSkill& skill) { return skill.getMaxDistance(); }
bool skillReady(const pgmSkill& skill) { return skill.isReady(); }
bool skillCancelable(const pgmSkill& skill) { return skill.isInterruptible(); }
int32_t skillStep(const pgmSkill& skill) { return skill.getStepIndex(); }

gcoPropertyDescriptor s_skillDescriptors[] = {
    describeSkill("SKILL\\Name", gcoPropertyType::TEXT, &pgmSkillReadSkill<const char*, &skillName>),
    describeSkill("SKILL\\Purpose", gcoPropertyType::ENUM, &pgmSkillReadSkill<int32_t, &skillPurpose>,
                  pliLibESkillPurposeEnumDict),
    describeSkill("SKILL\\IfFromAI", gcoPropertyType::BOOL, &pgmSkillReadSkill<bool, &skillFromAi>),
    describeSkill("SKILL\\DistanceMin", gcoPropertyType::FLOAT, &pgmSkillReadSkill<float, &skillMinimum>),
    describeSkill("SKILL\\DistanceMax", gcoPropertyType::FLOAT, &pgmSkillReadSkill<float, &skillMaximum>),
    describeSkill("SKILL\\IsReady", gcoPropertyType::BOOL, &pgmSkillReadSkill<bool, &skillReady>),
    describeSkill("SKILL\\CanBeCanceled", gcoPropertyType::BOOL, &pgmSkillReadSkill<bool, &skillCancelable>),
    describeSkill("SKILL\\CurrentActionIndex", gcoPropertyType::INT, &pgmSkillReadSkill<int32_t, &skillStep>),
};
// Taken from the array, so a new descriptor needs no other change here; the eight above give 8.
constexpr uint32_t kSkillPropertyCount = sizeof(s_skillDescriptors) / sizeof(s_skillDescriptors[0]);
gcoPropertyDescriptor* s_skillDescriptorList[kSkillPropertyCount];
// Variables of one source file are initialised from top to bottom, so the list is filled after the
// descriptors it points at and before the table below receives it. Moved under the table, it would
// still hold nulls when handed over.
[[maybe_unused]] const bool s_skillDescriptorListReady = []
{
    for (uint32_t i = 0; i < kSkillPropertyCount; ++i)
        s_skillDescriptorList[i] = &s_skillDescriptors[i];
    return true;
}();
gcoPropertyTable s_skillPropertyTable("Skill", &pgmSkill::s_classDefinition, s_skillDescriptorList,
                                      kSkillPropertyCount);
} // namespace
} // namespace ZendelGame
