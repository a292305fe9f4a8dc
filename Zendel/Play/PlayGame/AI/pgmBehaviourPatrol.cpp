/*
 * Sends a character along a waypoint path and plays actions at some of the waypoints. update is a
 * state machine over m_state: the go-to states walk to one waypoint and then hand over to path
 * following or to another random draw, while an arrival may branch off through GO_TO_ACTION_POINT
 * and ACTION. m_stateBeforeAction holds the way back from that branch. m_targetIndex names the
 * waypoint of a go-to walk and is -1 once path following has taken over, when m_pathController
 * holds the place. Orders carry this behaviour as requester, which the arrival and cancel code
 * relies on.
 */
#include "Play/PlayGame/AI/pgmBehaviourPatrol.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdWholeNumber.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Actions/pgmActionEnums.h"
#include "Play/PlayGame/Actions/pgmActionSet.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/World/pgmGAcWaypointPath.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Movement/pgmMakeDisplacementOrder.h"
#include "Play/PlayGame/Utils/pgmRandomFloat.h"
#include "Play/PlayLibrary/Actions/pliActionInfo.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/AI/pliBehaviourPatrol.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"

#include <algorithm>

namespace ZendelGame
{
gcoGameObjectDefinition pgmBehaviourPatrol::s_classDefinition;

const char* pgmBehaviourPatrol::getRegisteredName() { return "pgmBehaviourPatrol"; }

gcoGameObject* pgmBehaviourPatrol::create()
{
    return CommonCore::create<pgmBehaviourPatrol>("PlayGame\\pgmBehaviourPatrol", __LINE__);
}

[[maybe_unused]] static const bool s_pgmBehaviourPatrolRegistered =
    pgmBehaviourPatrol::s_classDefinition.initWithFactory(&pgmBehaviour::s_classDefinition, sizeof(pgmBehaviourPatrol),
                                                          &pgmBehaviourPatrol::getRegisteredName,
                                                          &pgmBehaviourPatrol::create);

namespace
{
using Patrol = pgmBehaviourPatrol;

// The look-ahead and arrival distance of path travel per unit of speed.
constexpr float kReachPerSpeed = 100.0f / 80.0f;

// Holds the tolerance between 50 and 100 whatever the speed: 30 gives 50, 70 stays 70 and 300
// gives 100.
float clampedTolerance(float speed) { return std::clamp(speed, 50.0f, 100.0f); }

// --- the property table "pgmBehaviourPatrol"
bool getPathController(gcoGameObject** out, gcoGameObject** object, int32_t)
{
    // Like the accessors after it, this answers false and leaves the output alone when
    // gcoInstanceAs yields no patrol or a pointer is null.
    Patrol* patrol = gcoInstanceAs<Patrol>(object);
    if (!patrol || !out)
        return false;
    *out = &patrol->getPathController();
    return true;
}
bool getTargetIndex(int32_t* out, gcoGameObject** object, int32_t)
{
    const Patrol* patrol = gcoInstanceAs<Patrol>(object);
    if (!patrol || !out)
        return false;
    *out = patrol->getTargetIndex();
    return true;
}
bool setTargetIndex(gcoGameObject** object, const int32_t* value, int32_t)
{
    Patrol* patrol = gcoInstanceAs<Patrol>(object);
    if (!patrol || !value)
        return false;
    patrol->setTargetIndex(*value);
    return true;
}
bool pgmBehaviourPatrolGetState(int32_t* out, gcoGameObject** object, int32_t)
{
    const Patrol* patrol = gcoInstanceAs<Patrol>(object);
    if (!patrol || !out)
        return false;
    *out = patrol->getState();
    return true;
}
bool pgmBehaviourPatrolSetState(gcoGameObject** object, const int32_t* value, int32_t)
{
    Patrol* patrol = gcoInstanceAs<Patrol>(object);
    if (!patrol || !value)
        return false;
    // Goes through selectState, so m_state and the state list move together. It gives no walking
    // order; the GOTO commands do that.
    patrol->selectState(*value);
    return true;
}
bool getStateBeforeAction(int32_t* out, gcoGameObject** object, int32_t)
{
    const Patrol* patrol = gcoInstanceAs<Patrol>(object);
    if (!patrol || !out)
        return false;
    *out = patrol->getStateBeforeAction();
    return true;
}
bool setStateBeforeAction(gcoGameObject** object, const int32_t* value, int32_t)
{
    Patrol* patrol = gcoInstanceAs<Patrol>(object);
    if (!patrol || !value)
        return false;
    patrol->setStateBeforeAction(*value);
    return true;
}
// The command switches read false and run their operation when switched on.
bool readOff(bool* out, gcoGameObject** object, int32_t)
{
    if (!gcoInstanceAs<Patrol>(object) || !out)
        return false;
    *out = false;
    return true;
}
// The operation is a template argument, so one body serves all the command switches. True means
// that the write was accepted, not that the operation succeeded: the results of goToActionPoint
// and playWaypointAction are dropped, and writing false runs nothing.
template <auto Command> bool runCommand(gcoGameObject** object, const bool* value, int32_t)
{
    Patrol* patrol = gcoInstanceAs<Patrol>(object);
    if (!patrol || !value)
        return false;
    if (*value)
        (patrol->*Command)();
    return true;
}

template <auto Command> gcoPropertyDescriptor command(const char* name)
{
    return gcoDescribeProperty(name, gcoPropertyType::BOOL, &readOff, &runCommand<Command>);
}

// The controller entry has no setter. The two state entries use int accessors together with the
// enum dictionary, and each command entry reads false at all times.
gcoPropertyDescriptor s_pgmBehaviourPatrolDescriptors[] = {
    gcoDescribeProperty("PATROL\\DisplacementController", gcoPropertyType::OBJECT, &getPathController,
                        gcoPropertySetter<gcoGameObject*>(nullptr)),
    gcoDescribeProperty("PATROL\\CurrentTargetIndex", gcoPropertyType::INT, &getTargetIndex, &setTargetIndex),
    gcoDescribeProperty("PATROL\\CurrentState", gcoPropertyType::ENUM, &pgmBehaviourPatrolGetState,
                        &pgmBehaviourPatrolSetState, pgmBehaviourStateKeyEnumDict),
    gcoDescribeProperty("PATROL\\StateBeforeAction", gcoPropertyType::ENUM, &getStateBeforeAction,
                        &setStateBeforeAction, pgmBehaviourStateKeyEnumDict),
    command<&Patrol::goToFirst>("GOTO\\GoToFirstWaypoint"),
    command<&Patrol::startFollowPath>("GOTO\\ResumePathFollowing"),
    command<&Patrol::goToNearest>("GOTO\\GoToNearestWaypoint"),
    command<&Patrol::goToRandom>("GOTO\\GoToRandomWaypoint"),
    command<&Patrol::goToActionPoint>("ACTION\\GoToActionPoint"),
    command<&Patrol::playWaypointAction>("ACTION\\PlayAction"),
    command<&Patrol::stop>("STOP\\Stop"),
};
// Computed from the array, so a new entry above enlarges the pointer list and the table without
// another edit.
constexpr uint32_t kPgmBehaviourPatrolPropertyCount =
    sizeof(s_pgmBehaviourPatrolDescriptors) / sizeof(s_pgmBehaviourPatrolDescriptors[0]);
// The order of these definitions matters: the list points into the descriptor array, and the table
// after it takes the list's items.
gcoDescriptorPointers<kPgmBehaviourPatrolPropertyCount>
    s_pgmBehaviourPatrolDescriptorList(s_pgmBehaviourPatrolDescriptors);
gcoPropertyTable s_pgmBehaviourPatrolPropertyTable("pgmBehaviourPatrol", &pgmBehaviourPatrol::s_classDefinition,
                                                   s_pgmBehaviourPatrolDescriptorList.items,
                                                   kPgmBehaviourPatrolPropertyCount);

// Depends on the keys from GO_TO_FIRST to ACTION being contiguous; the constructor walks the same
// range to register them. A new patrol state has to lie within it, or a load turns it into NONE.
bool isPatrolState(int32_t key)
{
    return key >= pgmBehaviourStateKey_GO_TO_FIRST && key <= pgmBehaviourStateKey_ACTION;
}
} // namespace

pgmBehaviourPatrol::pgmBehaviourPatrol()
{
    for (int32_t key = pgmBehaviourStateKey_GO_TO_FIRST; key <= pgmBehaviourStateKey_ACTION; ++key)
        m_states.addState(key);
}

// Null for a missing definition and for one of another kind, so the static_cast is reached only
// after the kind test.
const pliBehaviourPatrol* pgmBehaviourPatrol::patrolDefinition() const
{
    return m_definition && m_definition->isKindOf(pliBehaviourPatrol::getStaticMetadata())
               ? static_cast<const pliBehaviourPatrol*>(m_definition)
               : nullptr;
}

pgmGCoCharacterActionController* pgmBehaviourPatrol::ownerActions() const
{
    return pgmGetCharacterActionController(getOwnerActor());
}

pgmGAcWaypointPath* pgmBehaviourPatrol::currentWaypoint() const
{
    return m_pathController.findCurrentWaypoint(getOwnerActor());
}

// The detour to an action point still counts as path following when it began there. m_targetIndex
// is -1 in that case, so getActionWaypoint would otherwise lose the waypoint whose action is being
// played.
bool pgmBehaviourPatrol::isFollowingPath() const
{
    return m_state == pgmBehaviourStateKey_FOLLOW_PATH ||
           ((m_state == pgmBehaviourStateKey_GO_TO_ACTION_POINT || m_state == pgmBehaviourStateKey_ACTION) &&
            m_stateBeforeAction == pgmBehaviourStateKey_FOLLOW_PATH);
}

// Grows with the speed: 80 gives 80 * 1.25 = 100, and 40 gives 50.
float pgmBehaviourPatrol::arrivalTolerance() const { return m_speed * kReachPerSpeed; }

// --- overrides

void pgmBehaviourPatrol::setOwner(gcoGameObject* owner)
{
    pgmBehaviour::setOwner(owner);
    // The path controller has an owner of its own, so it must be told of each change along with
    // the base.
    m_pathController.setOwner(owner);
}

bool pgmBehaviourPatrol::hasSavedState() const { return true; }

// m_state is what update reads and what gets saved, while the base keeps its own selection; both
// are set here so that they cannot drift apart.
void pgmBehaviourPatrol::selectState(int32_t key)
{
    m_state = key;
    pgmBehaviour::selectState(key);
}

void pgmBehaviourPatrol::setDefinition(const pliBehaviour* definition)
{
    pgmBehaviour::setDefinition(definition);
    const pliBehaviourPatrol* patrol = patrolDefinition();
    if (!patrol)
        return;
    // The numeric speed of the definition counts only when the preset is none of the three named
    // ones.
    switch (patrol->speedPreset.get())
    {
    case pliLibEPathMoveSpeed_WALK:
        m_speed = kDefaultSpeed;
        break;
    case pliLibEPathMoveSpeed_RUN:
        m_speed = kRunSpeed;
        break;
    case pliLibEPathMoveSpeed_SPRINT:
        m_speed = kSprintSpeed;
        break;
    default:
        m_speed = float(patrol->speed);
        break;
    }
    // An empty name leaves the controller on the path it already has.
    if (!patrol->pathName.isEmpty())
        m_pathController.setPath(getOwnerActor(), patrol->pathName.get());
}

bool pgmBehaviourPatrol::serializeState(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 4, "pgmBehaviourPatrol");
    m_pathController.serialize(archive);
    const uint32_t stored = version.getStoredVersion();
    // Saves older than version 4 hold a speed here. It is read to get past the field and then
    // dropped, since setDefinition sets m_speed.
    if (archive.isReading() && stored < 4)
    {
        float maxSpeed = 0.0f;
        archive.serializeFloat("MaxSpeed", maxSpeed);
    }
    if (stored >= 2)
    {
        archive.serializeInt("currentTargetIndex", m_targetIndex);
        archive.serializeInt("currentActionIndex", m_currentActionIndex);
        // Read into copies, so that the members take a value only after the range check below.
        int32_t state = m_state;
        int32_t before = m_stateBeforeAction;
        archive.serializeEnum("state", state, pgmBehaviourStateKeyEnumDict);
        archive.serializeEnum("stateBeforeAction", before, pgmBehaviourStateKeyEnumDict);
        if (archive.isReading())
        {
            // A damaged save cannot put the patrol in a state it never leaves
            // nor send it back to one after an action.
            m_state = isPatrolState(state) ? state : pgmBehaviourStateKey_NONE;
            m_stateBeforeAction = isPatrolState(before) ? before : pgmBehaviourStateKey_NONE;
            m_states.selectState(m_state);
        }
        // Depends on m_state as just read: the action field exists only for a patrol saved in the
        // middle of an action, so the state must come first in the archive.
        if (m_state == pgmBehaviourStateKey_ACTION)
        {
            // The action is stored by its id, with an empty string for none, and looked up in the
            // library on reading; a pointer would mean nothing in a later session.
            CommonCore::zdString id(m_actionToPlay && m_actionToPlay->getId() ? m_actionToPlay->getId() : "");
            archive.serializeString("actionToPlay", id);
            if (archive.isReading())
                m_actionToPlay = id.isEmpty() ? nullptr : pliActionLibrary::findAction(id.c_str());
        }
        if (archive.isReading())
            m_restored = true;
    }
    if (stored >= 3)
        archive.serializeBool("firstStart", m_firstStart);
    return pgmBehaviour::serializeState(archive);
}

void pgmBehaviourPatrol::onActivate()
{
    const pliBehaviourPatrol* patrol = patrolDefinition();
    // Runs once in the patrol's life, as the flag is saved from version 3 on. A RANDOM waypoint
    // choice takes precedence over the start waypoint setting.
    if (m_firstStart)
    {
        m_firstStart = false;
        if (patrol && patrol->waypointChoice.get() == pliLibEPatrolWaypointChoice_RANDOM)
            goToRandom();
        else if (patrol && patrol->startWaypoint.get() == pliLibEPatrolStartWaypoint_FIRST)
            goToFirst();
        else if (patrol && patrol->startWaypoint.get() == pliLibEPatrolStartWaypoint_NEAREST)
            goToNearest();
    }
    else if (m_restored)
    {
        m_restored = false;
        // Same rule as arrivalTolerance: a speed of 80 looks 100 ahead.
        m_pathController.setLookAhead(m_speed * kReachPerSpeed);
        m_pathController.restart(getOwnerActor());
        switch (m_state)
        {
        case pgmBehaviourStateKey_GO_TO_FIRST:
        case pgmBehaviourStateKey_GO_TO_NEAREST:
        case pgmBehaviourStateKey_GO_TO_RANDOM:
            // The state and the target index came from the save, so only the walk itself is
            // missing. FOLLOW_PATH needs no case, because followPathStep gives a new order on each
            // update.
            moveTo(getActionWaypoint());
            break;
        case pgmBehaviourStateKey_GO_TO_ACTION_POINT:
            goToActionPoint();
            break;
        case pgmBehaviourStateKey_ACTION:
            // Plays the very action that was saved; playWaypointAction would draw a new one at
            // random.
            playAgain(m_actionToPlay);
            break;
        default:
            break;
        }
    }
    // Pushing again without a removal in between would overwrite the handle of the first value,
    // which could then no longer be taken back.
    if (pgmCharacterState* state = pgmGetCharacterState(getOwnerActor()); state && !m_pushed)
    {
        m_pushHandle = state->pushStateValue(pliECharacterStateType_ALLOW_IS_PUSHED, 0);
        m_pushed = true;
    }
}

// Clears handle and flag even if the character state is gone, so calls from both onDeactivate and
// release remove the value at most once.
void pgmBehaviourPatrol::removePush()
{
    if (!m_pushed)
        return;
    if (pgmCharacterState* state = pgmGetCharacterState(getOwnerActor()))
        state->removeStateValue(pliECharacterStateType_ALLOW_IS_PUSHED, m_pushHandle);
    m_pushHandle = {};
    m_pushed = false;
}

void pgmBehaviourPatrol::onDeactivate()
{
    removePush();
    cancelOwnDisplacement();
    stopAction();
}

void pgmBehaviourPatrol::release(bool destroying)
{
    pgmBehaviour::release(destroying);
    // When the owner goes too its components may be gone already.
    if (!destroying)
        onDeactivate();
}

// The state is kept. A cancelled walk counts as arrived and a stopped action as done, so the next
// update carries on from there; the push stays in force.
void pgmBehaviourPatrol::pause()
{
    cancelOwnDisplacement();
    stopAction();
}

void pgmBehaviourPatrol::update(const gcoFrameData* frame)
{
    switch (m_state)
    {
    case pgmBehaviourStateKey_GO_TO_ACTION_POINT:
        if (!hasReachedTarget())
            break;
        // No action could be started at the point, so the waypoint is freed and the patrol moves
        // on.
        if (!playWaypointAction())
        {
            // Has to precede resumeAfterAction, which may change the state and the target index
            // from which the waypoint is worked out.
            setActionWaypointAvailable(true);
            resumeAfterAction();
        }
        break;
    case pgmBehaviourStateKey_ACTION:
        if (isActionDone())
        {
            // The old state must be back before resumeAfterAction, which does nothing in ACTION.
            // If it is FOLLOW_PATH, nothing more is needed and the next update takes the next path
            // step.
            selectState(m_stateBeforeAction);
            setActionWaypointAvailable(true);
            resumeAfterAction();
            // Cleared last, after the waypoint has been freed with its help.
            m_stateBeforeAction = pgmBehaviourStateKey_NONE;
        }
        break;
    case pgmBehaviourStateKey_GO_TO_FIRST:
    case pgmBehaviourStateKey_GO_TO_NEAREST:
    case pgmBehaviourStateKey_GO_TO_RANDOM:
    case pgmBehaviourStateKey_FOLLOW_PATH:
        if (hasReachedTarget())
        {
            if (shouldTakeActionPoint() && canPlayAction())
            {
                // Set before the attempts below, since they change m_state; from then on this
                // value alone tells isFollowingPath that the detour began on the path.
                m_stateBeforeAction = m_state;
                // goToActionPoint fails when the waypoint names no object or the object is not
                // found; the action is then played on the spot.
                if (goToActionPoint() || playWaypointAction())
                {
                    setActionWaypointAvailable(false);
                    return;
                }
                m_stateBeforeAction = pgmBehaviourStateKey_NONE;
                resumeAfterAction();
                return;
            }
            const pgmGAcWaypointPath* waypoint = getActionWaypoint();
            // Lifts the bar on repeating an action once another waypoint is reached. After an
            // action at waypoint 3, arriving at a plain waypoint 4 resets the index to -1, so 3
            // may act again on the next lap.
            if (waypoint && waypoint->getIndex() != m_currentActionIndex)
                m_currentActionIndex = -1;
            // Does nothing in FOLLOW_PATH; a go-to state moves on to the path or to another random
            // waypoint.
            resumeAfterAction();
        }
        // Called for the go-to states too, where it returns at once unless the lines above have
        // just switched to FOLLOW_PATH; the first path order then goes out in the same update.
        followPathStep(frame);
        break;
    default:
        break;
    }
}

// --- movement

void pgmBehaviourPatrol::startOrder(pgmDisplacementOrder& order)
{
    pgmGCoCharacterActionController* actions = ownerActions();
    if (!actions)
        return;
    // Must be set before the order is handed over: hasReachedTarget and cancelOwnDisplacement
    // recognise the patrol's own walk by it.
    order.requester = this;
    actions->startDisplacement(order);
}

void pgmBehaviourPatrol::cancelOwnDisplacement()
{
    if (pgmGCoCharacterActionController* actions = ownerActions())
        actions->cancelDisplacement(this);
}

void pgmBehaviourPatrol::moveTo(const gcoGameActor* actor)
{
    if (!actor)
        return;
    // The facing is the target's X axis, so the owner ends up turned the way the waypoint or
    // object points.
    pgmDisplacementOrder order = pgmMakeDisplacementOrderToPositionFacing(actor->getPosition(), actor->getAxisX(),
                                                                          m_speed, clampedTolerance(m_speed), nullptr);
    order.time = m_orderTime;
    startOrder(order);
}

void pgmBehaviourPatrol::turnTo(const CommonCore::zdVec3& direction)
{
    const gcoGameActor* owner = getOwnerActor();
    if (!owner)
        return;
    // The destination is the owner's own position, so the order changes only its facing.
    pgmDisplacementOrder order = pgmMakeDisplacementOrderToPositionFacing(owner->getPosition(), direction, m_speed,
                                                                          clampedTolerance(m_speed), nullptr);
    order.time = m_orderTime;
    startOrder(order);
}

void pgmBehaviourPatrol::followPathStep(const gcoFrameData*)
{
    gcoGameActor* owner = getOwnerActor();
    pgmGCoCharacterActionController* actions = ownerActions();
    if (!isFollowingPath() || !owner || !actions)
        return;
    pgmDisplacementOrder order;
    // The order is computed anew on each update from the controller's place on the path.
    m_pathController.computeOrder(owner, owner, order, m_speed, m_orderTime, clampedTolerance(m_speed));
    startOrder(order);
    // Tested after the new order has been handed over; on arrival the controller is told to go on.
    if (actions->isDisplacementReached(arrivalTolerance()))
        m_pathController.resume(owner);
}

// --- waypoints

pgmGAcWaypointPath* pgmBehaviourPatrol::getActionWaypoint() const
{
    const pliBehaviourPatrol* patrol = patrolDefinition();
    const gcoGameActor* owner = getOwnerActor();
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    Zendel::zdiWorld* world = owner ? owner->getWorld() : nullptr;
    if (!patrol || !scene || !world)
        return nullptr;
    // The target index holds for go-to walks. While the path is followed it is replaced by the
    // waypoint after the current one, and it also remains the fallback when there is no such
    // waypoint.
    int32_t index = m_targetIndex;
    if (isFollowingPath())
        if (pgmGAcWaypointPath* current = currentWaypoint())
        {
            // Locals that the step call requires; their results are dropped, so asking for the
            // waypoint does not disturb the patrol's progress.
            bool forward = true;
            bool ended = false;
            if (const pgmGAcWaypointPath* next = current->step(pgmPathDisplacementMode_LOOP, forward, ended))
                index = next->getIndex();
        }
    return pgmGAcWaypointPath::findInWorld(world, patrol->pathName.get(), index);
}

void pgmBehaviourPatrol::goToFirst()
{
    pgmGAcWaypointPath* current = currentWaypoint();
    pgmGAcWaypointPath* first = current ? current->getFirst() : nullptr;
    // Without a path nothing changes, so the patrol keeps its state and its present order.
    if (!first)
        return;
    moveTo(first);
    m_targetIndex = first->getIndex();
    selectState(pgmBehaviourStateKey_GO_TO_FIRST);
}

void pgmBehaviourPatrol::goToNearest()
{
    pgmGAcWaypointPath* current = currentWaypoint();
    const gcoGameActor* owner = getOwnerActor();
    if (!current || !owner)
        return;
    // The call wants both variables, but the direction and end it reports are not used here.
    bool forward = true;
    bool ended = false;
    pgmGAcWaypointPath* nearest =
        current->findNearestAndNext(owner->getPosition(), pgmPathDisplacementMode_LOOP, forward, ended);
    if (!nearest)
        return;
    moveTo(nearest);
    m_targetIndex = nearest->getIndex();
    selectState(pgmBehaviourStateKey_GO_TO_NEAREST);
}

void pgmBehaviourPatrol::goToRandom()
{
    pgmGAcWaypointPath* current = currentWaypoint();
    pgmGAcWaypointPath* last = current ? current->getLast() : nullptr;
    if (!last)
        return;
    // A level's waypoint index may be as large as an int32: a draw of 1.0
    // times it reaches 2^31 as a float, held at the largest index.
    const float lastIndex = float(last->getIndex());
    // The fraction is cut off: with a last index of 5, a draw of 0.7 gives 3.5 and so waypoint 3.
    int32_t n = CommonCore::truncateToInt32(pgmRandomFloat(0.0f, 1.0f) * lastIndex);
    // A single second draw keeps repeats rare without a loop, which might not end on a path with
    // only one waypoint.
    if (n == m_lastRandomIndex)
        n = CommonCore::truncateToInt32(pgmRandomFloat(0.0f, 1.0f) * lastIndex);
    if (n == m_lastRandomIndex)
    {
        // Twice the same: a neighbour of the current waypoint instead.
        if (const pgmGAcWaypointPath* next = current->getNext())
            n = next->getIndex();
        else if (const pgmGAcWaypointPath* previous = current->getPrevious())
            n = previous->getIndex();
    }
    // An index with no waypoint behind it ends the attempt before the state, the target or the
    // last draw is changed.
    pgmGAcWaypointPath* target = current->getWaypoint(n);
    if (!target)
        return;
    moveTo(target);
    m_targetIndex = n;
    m_lastRandomIndex = n;
    selectState(pgmBehaviourStateKey_GO_TO_RANDOM);
}

void pgmBehaviourPatrol::startFollowPath()
{
    // Already on the path: restarting would lose the controller's place.
    if (m_state == pgmBehaviourStateKey_FOLLOW_PATH)
        return;
    // Hands the go-to target over to the controller. After a walk to waypoint 5 the path starts at
    // 5 and the index becomes -1; a later call that finds -1 leaves the controller where it
    // stands.
    if (m_targetIndex != -1)
    {
        m_pathController.startAt(getOwnerActor(), m_targetIndex);
        m_targetIndex = -1;
    }
    selectState(pgmBehaviourStateKey_FOLLOW_PATH);
}

bool pgmBehaviourPatrol::hasReachedTarget() const
{
    // On the path, arrival is measured directly against the stop radius of the next waypoint,
    // ignoring height. The walk to an action point leads to another object, so it is judged by its
    // order below.
    if (isFollowingPath() && m_state != pgmBehaviourStateKey_GO_TO_ACTION_POINT)
    {
        const pgmGAcWaypointPath* next = getActionWaypoint();
        const gcoGameActor* owner = getOwnerActor();
        if (!next || !owner)
            return true;
        return pgmDistance2D(owner->getPosition(), next->getPosition()) <= next->getStopRadius();
    }
    float tolerance = 0.0f;
    // An action point uses the tolerance derived from the speed, a go-to walk the stop radius of
    // its waypoint, and zero remains if there is none.
    if (m_state == pgmBehaviourStateKey_GO_TO_ACTION_POINT)
        tolerance = arrivalTolerance();
    else if (const pgmGAcWaypointPath* waypoint = getActionWaypoint())
        tolerance = waypoint->getStopRadius();
    pgmGCoCharacterActionController* actions = ownerActions();
    // A cancelled walk, or one another requester gave, counts as arrived.
    if (actions && actions->getCurrentOrder().requester == this)
        return actions->isDisplacementReached(tolerance);
    return true;
}

bool pgmBehaviourPatrol::shouldTakeActionPoint() const
{
    const pgmGAcWaypointPath* waypoint = getActionWaypoint();
    // The draw comes last, so chance is consulted only for a waypoint that qualifies. A chance of
    // 0.25 needs a draw below 0.25, and a chance of 0 cannot pass. The index test keeps the action
    // just played from starting again at the same waypoint.
    return waypoint && waypoint->getWaypointType() == pgmGAcWaypointPath::kTypeAction &&
           waypoint->getActionType() != 0 && waypoint->getIndex() != m_currentActionIndex &&
           pgmRandomFloat(0.0f, 1.0f) < waypoint->getActionChance();
}

bool pgmBehaviourPatrol::canPlayAction() const
{
    const pgmGCoCharacterActionController* actions = ownerActions();
    // An action already under way, whoever asked for it, is not interrupted for the patrol.
    if (!actions || actions->getCurrentAction())
        return false;
    const pgmGAcWaypointPath* waypoint = getActionWaypoint();
    // Availability is kept on the waypoint itself, so a patrol that has taken it shuts out others
    // that ask here.
    return waypoint && waypoint->isAvailable();
}

bool pgmBehaviourPatrol::goToActionPoint()
{
    const pgmGAcWaypointPath* waypoint = getActionWaypoint();
    const gcoGameActor* owner = getOwnerActor();
    // The failing exits come before the walk and the state change, so update can still try
    // playWaypointAction from an unchanged patrol.
    if (!waypoint || !owner || waypoint->getAssociatedObject().isEmpty())
        return false;
    const gcoGameActor* target = pgmFindGameActor(owner->getWorld(), waypoint->getAssociatedObject().c_str());
    if (!target)
        return false;
    moveTo(target);
    selectState(pgmBehaviourStateKey_GO_TO_ACTION_POINT);
    return true;
}

// Serves the first start as well as the repeat after a load. A null action, such as a saved id no
// longer found, is passed over, and isActionDone then lets the patrol go on.
void pgmBehaviourPatrol::playAgain(const pliActionInfo* action)
{
    pgmGCoCharacterActionController* actions = ownerActions();
    if (actions && action)
        actions->playAction(action, false, 0.0f, pgmActionPriority_NORMAL, pgmActionBlendMode_FROM_INFO);
}

bool pgmBehaviourPatrol::playWaypointAction()
{
    const pgmGAcWaypointPath* waypoint = getActionWaypoint();
    pgmGCoCharacterActionController* actions = ownerActions();
    if (!waypoint)
        return false;
    // Ordered before the action is picked, so the owner turns even if there turns out to be
    // nothing to play.
    turnTo(waypoint->getAxisX());
    const pliActionInfo* action =
        actions
            ? actions->getActionSet().pickRandomAction(actions->getStance(), waypoint->getActionType(), getOwnerActor())
            : nullptr;
    if (!action)
        return false;
    m_actionToPlay = action;
    playAgain(action);
    // Remembered so that shouldTakeActionPoint passes over this waypoint until another has been
    // reached.
    m_currentActionIndex = waypoint->getIndex();
    selectState(pgmBehaviourStateKey_ACTION);
    return true;
}

bool pgmBehaviourPatrol::isActionDone() const
{
    const pgmGCoCharacterActionController* actions = ownerActions();
    const pgmAction* requested = actions ? actions->getCurrentAction() : nullptr;
    // Compares the action data, because another action may have replaced the patrol's own. A
    // missing or replaced action counts as done, so the patrol does not wait for an end it would
    // not see.
    if (requested && m_actionToPlay && requested->getActionData() == m_actionToPlay)
        return requested->phase == pgmActionPhase_ENDED;
    return true;
}

void pgmBehaviourPatrol::stopAction()
{
    if (m_state != pgmBehaviourStateKey_ACTION)
        return;
    pgmGCoCharacterActionController* actions = ownerActions();
    const pgmAction* requested = actions ? actions->getCurrentAction() : nullptr;
    // Takes away only the action the patrol itself started; one that has replaced it plays on.
    if (requested && m_actionToPlay && requested->getActionData() == m_actionToPlay)
        actions->setCurrentAction(nullptr, false);
    // The state stays ACTION: the next update finds the action gone, treats it as done and returns
    // to the state before it.
    setActionWaypointAvailable(true);
}

// Acts on m_state, so callers must have set the state they come from. ACTION, FOLLOW_PATH and NONE
// fall to the default and change nothing.
void pgmBehaviourPatrol::resumeAfterAction()
{
    switch (m_state)
    {
    case pgmBehaviourStateKey_GO_TO_FIRST:
    case pgmBehaviourStateKey_GO_TO_NEAREST:
    case pgmBehaviourStateKey_GO_TO_RANDOM:
    case pgmBehaviourStateKey_GO_TO_ACTION_POINT:
    {
        const pliBehaviourPatrol* patrol = patrolDefinition();
        // A patrol with RANDOM choice goes from draw to draw and does not enter path following
        // from here.
        if (patrol && patrol->waypointChoice.get() == pliLibEPatrolWaypointChoice_RANDOM)
            goToRandom();
        else
            startFollowPath();
        break;
    }
    default:
        break;
    }
}

void pgmBehaviourPatrol::stop()
{
    cancelOwnDisplacement();
    // update has no case for NONE, so the patrol rests until a command selects another state. The
    // target index is kept, and startFollowPath would take the path up from it.
    selectState(pgmBehaviourStateKey_NONE);
}

// Works out the waypoint anew on each call instead of remembering the one taken. Freeing it
// therefore has to happen while the state, the state before the action and the target index still
// lead to the same waypoint as when it was taken.
void pgmBehaviourPatrol::setActionWaypointAvailable(bool on)
{
    if (pgmGAcWaypointPath* waypoint = getActionWaypoint())
        waypoint->setAvailable(on);
}
} // namespace ZendelGame
