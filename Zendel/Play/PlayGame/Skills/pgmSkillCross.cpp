/*
 * Walks a character to a way's start marker, then takes it through the crossing and the exit, with
 * m_step deciding what each call does. computeDisplacement and isReady serve the walk, canStart
 * turns the walk into the crossing, and selectNextAction moves on from there. The way belongs to
 * the crossing object, so the skill observes that object and drops its pointer when the object
 * goes. State values pushed by start and the mixer state taken by canStart are given back in
 * endSkill. A property table at the end exposes the step by name.
 */
#include "Play/PlayGame/Skills/pgmSkillCross.h"

#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/World/pgmCrossObjectWay.h"
#include "Play/PlayGame/Effects/pgmEffectContext.h"
#include "Play/PlayGame/World/pgmGAcCrossObject.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Movement/pgmMakeDisplacementOrder.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/World/pliLibEInteractionMarkerType.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"
#include "Play/PlayMain/pmaMixerSnapshotManager.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmSkillCross::s_classDefinition;

const char* pgmSkillCross::getRegisteredName() { return "SkillCross"; }

// The constant exists for its initialiser, which registers the class during static initialisation.
// It must stay below s_classDefinition, because objects in one file are initialised in the order
// they are defined.
[[maybe_unused]] static const bool s_skillCrossRegistered = pgmSkillCross::s_classDefinition.initAbstract(
    &pgmSkill::s_classDefinition, sizeof(pgmSkillCross), &pgmSkillCross::getRegisteredName);

namespace
{
// The states a crossing character is kept out of, in the order they are pushed.
constexpr int32_t kForbiddenStates[] = {
    pliECharacterStateType_ALLOW_LOOK_AT,    pliECharacterStateType_ALLOW_DISPLACEMENT,
    pliECharacterStateType_ALLOW_QUEUESKILL, pliECharacterStateType_ALLOW_NEXTSKILL,
    pliECharacterStateType_ALLOW_TARGETABLE,
};
constexpr int32_t kSkillCrossForbid = 1;
} // namespace

pgmSkillCross::pgmSkillCross(const pliSkill* definition, const pliConditionContext& context)
    : pgmSkill(definition, context), m_way(pgmEffectContext::findCrossObjectWay(context))
{
    pgmGAcCrossObject* cross = m_way ? gcoInstanceAs<pgmGAcCrossObject>(m_way->getOwner()) : nullptr;
    // The way is kept only if the observer was accepted. A non-null m_way therefore means the
    // skill will be told when the object goes, and that the destructor has an observer to remove.
    if (cross && cross->addObserver(this))
        m_autosaveOnCross = cross->getAutosaveOnCross();
    else
        m_way = nullptr;
}

pgmSkillCross::~pgmSkillCross()
{
    // Does nothing if endSkill has already removed the values, since m_pushed is then false.
    removePushedValues();
    if (m_way)
        if (gcoGameActor* cross = gcoInstanceAs<gcoGameActor>(m_way->getOwner()))
            cross->removeObserver(this);
}

// The skill is not stopped here. With no way, computeDisplacement answers mode 0, isReady skips
// the marker distance, and canStart moves to crossing without calling the object.
void pgmSkillCross::onActorDestroyed(gcoGameActor*) { m_way = nullptr; }

void pgmSkillCross::computeDisplacement(pgmDisplacementOrder& order, int32_t& mode)
{
    const pgmSInteractionMarker* start =
        m_step == kGoToStart && m_way ? m_way->findMarker(pliLibEInteractionMarkerType_CROSS_START) : nullptr;
    pgmGCoSkillController* controller = pgmGCoSkillController::getFromActor(getOwnerActor());
    if (!start || !controller)
    {
        mode = 0;
        return;
    }
    // To the start marker, turning towards the skill's target (the crossing
    // object) as the character arrives, wherever it stands then.
    pgmDisplacementTarget destination;
    destination.setPosition(start->computeWorldPosition(), pgmDisplacementTargetKind_POSITION);
    pgmDisplacementTarget facing;
    if (gcoGameActor* target = getTarget())
        facing.setActor(target, pgmDisplacementTargetKind_ACTOR_NEAR);
    order = pgmMakeDisplacementOrderToTarget(destination, facing, kWalkSpeed, -1.0f,
                                             &controller->getDisplacementController());
    // Written after the order is built, because the assignment above replaces the whole order and
    // would overwrite it.
    order.request.mode = m_raycastMode;
    mode = 1;
}

void pgmSkillCross::removePushedValues()
{
    if (!m_pushed)
        return;
    // Cleared before the state is looked up, so a character that no longer has one is not tried
    // again by a later call.
    m_pushed = false;
    pgmCharacterState* state = pgmGetCharacterState(getOwnerActor());
    if (!state)
        return;
    // Handle i belongs to forbidden state i, so this loop and the one in start must walk the table
    // with the same index.
    for (int32_t i = 0; i < kPushedStates; ++i)
        state->removeStateValue(kForbiddenStates[i], m_handles[i]);
}

void pgmSkillCross::start()
{
    pgmSkill::start();
    // A second start would otherwise overwrite the handles of the first, and the values pushed
    // then could no longer be removed.
    removePushedValues();
    pgmCharacterState* state = pgmGetCharacterState(getOwnerActor());
    if (!state)
        return;
    for (int32_t i = 0; i < kPushedStates; ++i)
        m_handles[i] = state->pushStateValue(kForbiddenStates[i], kSkillCrossForbid);
    m_pushed = true;
}

void pgmSkillCross::update(const gcoFrameData* frame, int32_t controllerState)
{
    pgmSkill::update(frame, controllerState);
    // The limit is strict, so a wait of exactly 5 s goes on. Once the crossing has begun, the
    // waiting time no longer ends the skill here.
    if (m_step == kGoToStart && getTimeWaiting() > kGiveUpTime)
        if (pgmGCoSkillController* skills = pgmGCoSkillController::getFromActor(getOwnerActor()))
            skills->stopCurrentSkill(pgmSkillEndReason_SKILL_GIVE_UP, false, pgmGCoSkillController::kStopPriorityLimit);
}

void pgmSkillCross::endSkill(int32_t reason)
{
    pgmSkill::endSkill(reason);
    removePushedValues();
    // Called whether or not canStart took the mixer state, for instance when the skill gave up
    // during the walk.
    if (pmaMixerSnapshotManager* mixer = pmaMixerSnapshotManager::getInstance())
        mixer->deactivateState(kMixerState);
}

// From launcher index 0 in the crossing step, the first call gives index 1 and kGoToEnd, and the
// second gives index 2 and kEnd. The third sets the index to the definition's launcher count: with
// four launchers it jumps from 2 to 4, and without a definition it becomes 3.
void pgmSkillCross::selectNextAction()
{
    // The walk is left through canStart alone, so a selection made during it changes neither the
    // step nor the launcher.
    if (m_step != kCrossing && m_step != kGoToEnd && m_step != kEnd)
        return;
    if (pgmGCoCharacterActionController* actions = pgmGetCharacterActionController(getOwnerActor()))
        actions->cancelDisplacement(nullptr);
    if (m_step == kEnd)
    {
        // Past the end: the skill has played its crossing and its exit.
        m_launcherIndex = m_definition ? int32_t(m_definition->actionLaunchers.getCount()) : m_launcherIndex + 1;
        return;
    }
    m_step = m_step == kCrossing ? kGoToEnd : kEnd;
    ++m_launcherIndex;
}

bool pgmSkillCross::isReady() const
{
    if (m_step != kGoToStart)
        return true;
    // The walk's order reaches the action controller only once the skill is
    // positioned: until then it has none, which counts as reached. The way's
    // START marker, the walk's end, is what must be reached.
    const pgmSInteractionMarker* start = m_way ? m_way->findMarker(pliLibEInteractionMarkerType_CROSS_START) : nullptr;
    gcoGameActor* owner = getOwnerActor();
    // A character exactly 50 from the marker passes and one at 51 is refused. Without a marker or
    // an owner this test is skipped.
    if (start && owner && pgmDistance2D(owner->getPosition(), start->computeWorldPosition()) > kStartTolerance)
        return false;
    const pgmGCoCharacterActionController* actions = pgmGetCharacterActionController(owner);
    // Without an action controller there is no displacement to wait for, so the distance test
    // above decides alone.
    return !actions || actions->isDisplacementReached(kStartTolerance);
}

bool pgmSkillCross::canStart()
{
    if (m_step != kGoToStart)
        return true;
    if (!isReady())
        return false;
    // Moving the step first makes what follows happen once: later calls return true at the top, so
    // neither the crossing nor the autosave is asked for again.
    m_step = kCrossing;
    if (pmaMixerSnapshotManager* mixer = pmaMixerSnapshotManager::getInstance())
        mixer->activateState(kMixerState, kMixerSnapshot);
    if (pgmGAcCrossObject* cross = m_way ? gcoInstanceAs<pgmGAcCrossObject>(m_way->getOwner()) : nullptr)
    {
        // An object may have several ways, and the index tells it which one is being crossed.
        cross->startCrossing(m_way->getIndex());
        if (m_autosaveOnCross)
            if (pgmGAcGameState* state = pgmGAcGameState::findInWorld(cross->getWorld()))
                state->requestAutosave();
    }
    return true;
}

bool pgmSkillCross::canSkip() const
{
    // Without a cinematic manager the answer is false.
    const pciCinematicManager* cinematics = pciCinematicManager::getInstanceGuarded();
    return cinematics && cinematics->isCinematicTypePlaying(kSkippableCutsceneType);
}
} // namespace ZendelGame

// --- the property table "SkillCross": the step of the crossing.
namespace ZendelGame
{
namespace
{
// The entry with a null name closes the list, so a new step goes above it.
constexpr CommonCore::zdEnumDictionaryEntry kStepNames[] = {
    {"GO_TO_START", pgmSkillCross::kGoToStart},
    {"CROSSING", pgmSkillCross::kCrossing},
    {"GO_TO_END", pgmSkillCross::kGoToEnd},
    {"END", pgmSkillCross::kEnd},
    {nullptr, 0},
};

// Writes to out only when it returns true. An object that is not a cross skill, or a null out,
// gives false.
bool getStep(int32_t* out, gcoGameObject** object, int32_t)
{
    const pgmSkillCross* cross = gcoInstanceAs<pgmSkillCross>(object);
    if (!cross || !out)
        return false;
    *out = cross->getStep();
    return true;
}

gcoPropertyDescriptor describeStep()
{
    gcoPropertyDescriptor descriptor("SKILL\\CrossStep", nullptr, gcoPropertyType::ENUM, false);
    descriptor.value.init(&getStep, nullptr, 0, 0, 0, kStepNames);
    return descriptor;
}

gcoPropertyDescriptor s_crossDescriptors[] = {describeStep()};
// Points into the array above, and the final 1 passed to the table is the length of this list. A
// further descriptor needs an entry in both arrays and a higher count.
gcoPropertyDescriptor* s_crossDescriptorList[] = {&s_crossDescriptors[0]};
gcoPropertyTable s_crossPropertyTable("SkillCross", &pgmSkillCross::s_classDefinition, s_crossDescriptorList, 1);
} // namespace
} // namespace ZendelGame
