/*
 * Turns a displacement request into a point to walk to, one update at a time. A straight line
 * serves the request when mode 0 asks for it or when rays find the direct line clear; otherwise a
 * route is polled from the host's path service. Either becomes m_path, with m_progress as the
 * distance reached along it. follow() spreads look-ahead rounds over several updates: ground
 * probes, rays for the body's volume, rays to the line's end, then a choice that sets m_nextPoint.
 * Owner and request must be set before update().
 */
#include "Play/PlayGame/Movement/pgmPathFollowingBehaviour.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/World/pliCollision.h"

#include <cfloat>
#include <cmath>

namespace ZendelGame
{
namespace
{
using CommonCore::zdVec3;

// Lengths below this count as zero. The divisions by a length further down are guarded by it, so a
// direction is not computed from two points that coincide.
constexpr float kPathFollowingBehaviourMinimumLength = 0.01f;
// Bits of a request's mask that name the walker's own kind of obstacles.
constexpr uint32_t kOwnKindBits = 0x18;
constexpr uint32_t kSegmentMask = 0x60;
constexpr uint32_t kGroundMask = 0x1;
// Side offsets in units of the lateral spacing, centre first and then alternating. The order
// matters: choose() stops once it holds a candidate without hits, so a free centred point wins
// over a side point that is just as free.
constexpr int32_t kLateralSteps[5] = {0, 1, -1, 2, -2};
// A candidate is tested with five lines, both ways: 5 x 2 = 10 hits at most, so 10 means that no
// ray of its group got through.
constexpr int32_t kFullyBlocked = 10;
// How near to satisfying the request a candidate must be for castFinalLegs() to relax the mask of
// its rays.
constexpr float kSatisfiedTolerance = 50.0f;

Zendel::zdiPathService* pathService() { return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPathService); }

// Height is left out, so an arrival test does not depend on a slope or on where the actor's origin
// sits above the ground.
float distance2D(const zdVec3& a, const zdVec3& b) { return pgmLength2D(a - b); }

zdVec3 pathFollowingBehaviourRaised(const zdVec3& p, float by) { return {p.x, p.y, p.z + by}; }

// The shift is made on the unsigned value: a kind of 8 or more sets the sign bit, and a signed
// shift could then give a negative kind.
int32_t kindOf(int32_t id) { return int32_t(uint32_t(id) >> 28); }
int32_t distanceIndexOf(int32_t id) { return int32_t((uint32_t(id) >> 16) & 0xFFFu); }

// The horizontal unit direction, false when shorter than the minimum.
bool direction2D(const zdVec3& v, zdVec3& out)
{
    // For example (3, 4, 12) has the horizontal length 5 and gives (0.6, 0.8, 0). On false, out is
    // left as it was, which lets queueLookAhead() try several vectors in turn on one variable.
    const float length = pgmLength2D(v);
    if (length < kPathFollowingBehaviourMinimumLength)
        return false;
    out = {v.x / length, v.y / length, 0.0f};
    return true;
}
} // namespace

// Must stay above the registration below: objects of one source file are initialised in the order
// they are written, and the registration calls into this one.
gcoGameObjectDefinition pgmPathFollowingBehaviour::s_classDefinition;

const char* pgmPathFollowingBehaviour::getRegisteredName() { return "PathFollowing"; }

gcoGameObject* pgmPathFollowingBehaviour::create()
{
    return CommonCore::create<pgmPathFollowingBehaviour>("PlayGame\\pgmPathFollowingBehaviour", __LINE__);
}

// Registers the class by its side effect during static initialisation; the bool itself is not
// read, hence the attribute.
[[maybe_unused]] static const bool s_pathFollowingBehaviourRegistered =
    pgmPathFollowingBehaviour::s_classDefinition.initWithFactory(
        &gcoGameObject::s_classDefinition, sizeof(pgmPathFollowingBehaviour),
        &pgmPathFollowingBehaviour::getRegisteredName, &pgmPathFollowingBehaviour::create);

int32_t pgmPathFollowingBehaviour::makeRayId(int32_t kind, int32_t distanceIndex, int32_t lateralIndex)
{
    // Layout: kind in the top 4 bits, distance index in the next 12, lateral index in the low 16.
    // The masks keep a negative lateral out of the upper fields: makeRayId(2, 1, -1) gives
    // 0x2001FFFF, and reading the low half back as int16_t gives -1 again.
    return int32_t((uint32_t(kind) << 28) | ((uint32_t(distanceIndex) & 0xFFFu) << 16) |
                   (uint32_t(lateralIndex) & 0xFFFFu));
}

// The far-off next point is a placeholder until a path or a look-ahead sets one; m_nextPointValid
// tells whether it may be used.
pgmPathFollowingBehaviour::pgmPathFollowingBehaviour() : m_nextPoint(FLT_MAX, FLT_MAX, FLT_MAX)
{
    m_lastRequest.init();
    m_request.init();
}

pgmPathFollowingBehaviour::~pgmPathFollowingBehaviour() = default;

void pgmPathFollowingBehaviour::release(bool /*destroying*/)
{
    m_lookAheadRange.release(true, false);
    m_refreshRange.release(true, false);
    m_directRange.release(true, false);
    // The held route is the host's: it goes with its holder.
    releaseHostQuery();
}

void pgmPathFollowingBehaviour::setOwner(gcoGameObject* owner)
{
    // The three ray ranges work for the same owner, so they must change together with it.
    m_owner = owner;
    m_lookAheadRange.setOwner(owner);
    m_refreshRange.setOwner(owner);
    m_directRange.setOwner(owner);
    // A refusal leaves the room to the first path, as before.
    if (owner && m_rawPath.reserveForPush())
        m_path.reserve(m_rawPath.getCapacity());
}

gcoGameActor* pgmPathFollowingBehaviour::ownerActor() const { return gcoInstanceAs<gcoGameActor>(m_owner); }

// Falls back to the origin when the owner is not an actor; follow() therefore checks ownerActor()
// itself before it uses the position.
zdVec3 pgmPathFollowingBehaviour::ownerPosition() const
{
    const gcoGameActor* actor = ownerActor();
    return actor ? actor->getPosition() : zdVec3();
}

Zendel::zdiEngineId pgmPathFollowingBehaviour::ownerObject() const
{
    const gcoGameActor* actor = ownerActor();
    return actor ? actor->getEngineId() : 0;
}

// The bits are added to the mask passed in, so it has to start at zero. It is worked out from the
// current request at each call and so follows a change of mode at once.
uint32_t pgmPathFollowingBehaviour::requestMask() const
{
    uint32_t mask = 0;
    pgmAddRaycastModeMask(m_request.mode, mask);
    return mask;
}

// An arrival tolerance of zero or less in the request stands for the default.
float pgmPathFollowingBehaviour::tolerance() const
{
    return m_request.arrivalTolerance > 0.0f ? m_request.arrivalTolerance : kDefaultTolerance;
}

void pgmPathFollowingBehaviour::setActorDimensions(const gcoGameActor* character)
{
    // Fallback sizes for an owner without a character collision definition: a step of about 66.7
    // and a third of the lateral spacing as radius, so a spacing of 90 gives 30. The ray groups
    // are built from these two values.
    m_stepHeight = 200.0f / 3.0f;
    m_radius = m_lateralSpacing / 3.0f;
    const pgmGAcCharacter* owner = gcoInstanceAs<pgmGAcCharacter>(const_cast<gcoGameActor*>(character));
    const pliCharacter* definition = owner ? owner->getCharacterElement() : nullptr;
    if (definition && definition->collision.get())
    {
        m_radius = definition->collision->capsuleRadius;
        m_stepHeight = definition->collision->capsuleStepOffset;
    }
}

void pgmPathFollowingBehaviour::setRequest(const pgmDisplacementRequest& request)
{
    if (!request.equals(m_lastRequest))
    {
        // With the same non-null path reference the points already held stay in use while a new
        // route is planned; otherwise the walker would lose its next point. The host's query is
        // dropped in both cases, since it was made for the old request.
        const bool sameKey = request.pathReference && request.pathReference == m_lastRequest.pathReference;
        if (!sameKey)
            resetPath();
        releaseHostQuery();
        m_pathRequestPending = 0;
    }
    m_request = request;
}

bool pgmPathFollowingBehaviour::getNextPathPoint(zdVec3& out) const
{
    // A negative progress means that follow() has not yet taken up the path, so a valid point from
    // before is not handed out. Further down, out is written even when the answer is false;
    // callers must go by the answer.
    if (m_path.getCount() == 0 || (m_progress < 0.0f && m_nextPointValid))
        return false;
    out = m_nextPoint;
    return m_nextPointValid != 0;
}

bool pgmPathFollowingBehaviour::getDestination(zdVec3& out) const
{
    out = m_destination;
    return m_destinationValid != 0;
}

void pgmPathFollowingBehaviour::releasePath()
{
    resetPath();
    releaseHostQuery();
    m_pathRequestPending = 0;
}

void pgmPathFollowingBehaviour::setStraightPath(const zdVec3& from, const zdVec3& to)
{
    // -1 marks a path not yet begun; the next follow() lifts it to 0.
    m_progress = -1.0f;
    m_path.setStraight(from, to);
}

// Drops the path, the rays in flight and the three state machines together. Leaving a stage set
// with its rays released would make the next poll read an empty range as a finished round. The
// host's handle is kept here; releaseHostQuery() is the call that gives it back.
void pgmPathFollowingBehaviour::resetPath()
{
    m_path.clear();
    m_progress = -1.0f;
    m_nextPointValid = 0;
    m_destinationValid = 0;
    m_following = 0;
    m_lookAheadRange.release(true, true);
    m_refreshRange.release(true, true);
    m_directRange.release(true, true);
    m_lookAheadStage = 0;
    m_refreshState = kRefreshIdle;
    // A route query in flight stays in flight: its answer is still polled.
    if (m_queryState != kQueryHostRoute)
        m_queryState = kQueryIdle;
}

// The handle must be zeroed with the release: a non-zero handle means elsewhere that a route is
// held and can be refreshed. A second call does nothing.
void pgmPathFollowingBehaviour::releaseHostQuery()
{
    if (m_pathHandle)
    {
        if (Zendel::zdiPathService* paths = pathService())
            paths->releaseQuery(m_pathHandle);
        m_pathHandle = 0;
    }
    // A released query is no longer waited for.
    if (m_queryState == kQueryHostRoute)
        m_queryState = kQueryIdle;
}

// False when the points cannot be stored or the resulting length is negative; m_rawPath stays as
// the editable copy from which the path can be built again.
bool pgmPathFollowingBehaviour::assignRawPath()
{
    return m_path.assign(m_rawPath.getItems(), m_rawPath.getCount()) && m_path.getLength() >= 0.0f;
}

bool pgmPathFollowingBehaviour::buildStraightPath()
{
    m_rawPath.clear();
    // The path is built twice: first up to the target itself, because computeDestination() is
    // given the path to work on, then again with the computed destination as its last point.
    if (!m_rawPath.pushBack(ownerPosition()) || !m_rawPath.pushBack(m_request.target.getPosition()) || !assignRawPath())
        return false;
    zdVec3 destination;
    if (m_request.computeDestination(ownerActor(), &m_path, destination, nullptr))
    {
        m_rawPath[m_rawPath.getCount() - 1] = destination;
        assignRawPath();
        m_destination = destination;
    }
    else if (m_request.pathMode == 0)
        m_destination = m_request.target.getPosition();
    else
        return false;
    m_destinationValid = 1;
    m_lastPathRequestSuccess = 1;
    m_following = 1;
    // A straight path needs no look-ahead to have a next point: the destination is usable at once.
    m_nextPointValid = 1;
    m_nextPoint = m_destination;
    m_progressPoint = m_destination;
    m_progress = 0.0f;
    // No line check ran for a straight request: the look-ahead tests towards
    // the two ends of this line.
    m_checkStart = pathFollowingBehaviourRaised(ownerPosition(), kRaise);
    m_checkEnd = pathFollowingBehaviourRaised(m_destination, kRaise);
    return true;
}

void pgmPathFollowingBehaviour::update(float /*frameTime*/)
{
    // Without a valid target nothing moves on, and m_lastRequest keeps its value, so a later
    // setRequest() still compares with the last request that was run.
    if (!m_request.target.check())
        return;
    // Mode 0 starts afresh at each update, so the line runs from where the owner stands now to
    // where the target is now.
    if (m_request.pathMode == 0)
    {
        resetPath();
        releaseHostQuery();
        m_pathRequestPending = 0;
        buildStraightPath();
    }
    else if (handleHostPath() && !buildStraightPath())
    {
        m_destinationValid = 0;
        resetPath();
    }
    follow();
    // Stored last, so that setRequest() compares with what an update has really run. Two requests
    // set between two updates are both compared with that one.
    m_lastRequest = m_request;
}

Zendel::zdiPathQuery pgmPathFollowingBehaviour::makeQuery(const zdVec3& goal) const
{
    Zendel::zdiPathQuery query;
    query.object = ownerObject();
    query.fixedMask = kFixedMask;
    // Clears the bits of the walker's own kind: a mask of 0x78 becomes 0x78 & ~0x18 = 0x60.
    query.requestMask = requestMask() & ~kOwnKindBits;
    const pgmGAcCharacter* character = gcoInstanceAs<pgmGAcCharacter>(m_owner);
    const pliCharacter* definition = character ? character->getCharacterElement() : nullptr;
    query.passableMask = definition ? uint32_t(definition->passableMask.get()) : 0;
    // Both ends are lifted by kRaise here, so callers pass the goal at its real height.
    const zdVec3 start = pathFollowingBehaviourRaised(ownerPosition(), kRaise);
    const zdVec3 end = pathFollowingBehaviourRaised(goal, kRaise);
    query.start[0] = start.x;
    query.start[1] = start.y;
    query.start[2] = start.z;
    query.end[0] = end.x;
    query.end[1] = end.y;
    query.end[2] = end.z;
    query.maxDistance = m_request.maxDistance;
    query.lastQueryFound = m_lastQueryFound;
    return query;
}

// Builds the path as owner, nodes, target. Expects a finished query in m_pathHandle and leaves the
// handle held, so that refresh() can go on using the route.
void pgmPathFollowingBehaviour::takeHostRoute()
{
    Zendel::zdiPathService* paths = pathService();
    m_rawPath.clear();
    bool built = m_rawPath.pushBack(ownerPosition());
    const int32_t count = paths ? paths->getNodeCount(m_pathHandle) : 0;
    for (int32_t i = 0; i < count && built; ++i)
    {
        float position[3];
        // A node whose position cannot be read is skipped, and its neighbours are joined directly.
        if (paths->getNodePosition(paths->getNode(m_pathHandle, i), position))
            built = m_rawPath.pushBack(zdVec3(position[0], position[1], position[2]));
    }
    built = built && m_rawPath.pushBack(m_request.target.getPosition()) && assignRawPath();
    zdVec3 destination;
    // As for a straight path, the first build ends at the target and the second at the computed
    // destination. If either the build or the destination fails, no half-built path is left
    // behind.
    if (built && m_request.computeDestination(ownerActor(), &m_path, destination, nullptr))
    {
        m_destinationValid = 1;
        m_destination = destination;
        m_rawPath[m_rawPath.getCount() - 1] = destination;
        assignRawPath();
    }
    else
    {
        m_destinationValid = 0;
        resetPath();
    }
    m_pathRequestPending = 0;
    m_lastPathRequestSuccess = 1;
}

// Moves route planning on by one step without waiting. While a route query is in flight only its
// status is polled. Otherwise the held route is refreshed and the direct line checked, and a
// blocked line with no route held starts a new query. True is returned solely for a clear line.
bool pgmPathFollowingBehaviour::handleHostPath()
{
    Zendel::zdiPathService* paths = pathService();
    if (m_queryState == kQueryHostRoute)
    {
        // A missing service counts as a failed query; otherwise the state would wait for an answer
        // for ever.
        const int32_t status = paths ? paths->getQueryStatus(m_pathHandle) : Zendel::zdiPathService::kQueryFailed;
        if (status == Zendel::zdiPathService::kQueryDone)
        {
            m_lastQueryFound = 1;
            m_queryState = kQueryIdle;
            takeHostRoute();
        }
        else if (status == Zendel::zdiPathService::kQueryFailed)
        {
            m_lastQueryFound = 0;
            m_queryState = kQueryIdle;
            resetPath();
            m_pathRequestPending = 0;
            m_lastPathRequestSuccess = 0;
        }
        return false;
    }
    m_pathRequestPending = 1;
    zdVec3 goal = m_request.target.getPosition();
    if (m_request.type == pgmDisplacementRequestType_TARGET_OFFSET)
        m_request.computeDestination(ownerActor(), nullptr, goal, nullptr);
    // refresh() goes first: when it gives up a route that failed, the handle is already 0 if the
    // line turns out blocked, and a new query starts in this same update.
    refresh(goal);
    checkDirectLine(goal);
    if (m_queryState == kQueryBlocked)
    {
        if (m_pathHandle)
            m_queryState = kQueryIdle; // the held route stays in use
        else
        {
            m_pathHandle = paths ? paths->startQuery(makeQuery(goal)) : 0;
            // A zero handle means that the query did not start. The state goes back to idle, so
            // the line is checked again and the query tried anew.
            m_queryState = m_pathHandle ? kQueryHostRoute : kQueryIdle;
        }
    }
    else if (m_queryState == kQueryClear)
    {
        m_queryState = kQueryIdle;
        // The straight line makes the route needless. With the handle gone, refresh() cannot write
        // the old route's points over the new path.
        releaseHostQuery();
        m_lastPathRequestSuccess = 1;
        m_pathRequestPending = 0;
        return true;
    }
    return false;
}

// Keeps a held route up to date while the target moves: idle starts a refresh, pending polls it,
// and done or failed lead back to idle one update later. A failure gives the handle up, so that a
// new query can be made.
void pgmPathFollowingBehaviour::refresh(const zdVec3& goal)
{
    Zendel::zdiPathService* paths = pathService();
    switch (m_refreshState)
    {
    case kRefreshIdle:
    {
        m_refreshRange.release(true, true);
        // Nothing held, nothing to refresh.
        if (!m_pathHandle || !paths)
            return;
        Zendel::zdiPathQuery query = makeQuery(goal);
        if (paths->prepareRefresh(m_pathHandle, &query))
        {
            // The goal is raised by hand here because startRefresh() takes the bare end point, not
            // the query that makeQuery() has already raised.
            const float end[3] = {goal.x, goal.y, goal.z + kRaise};
            paths->startRefresh(ownerObject(), m_pathHandle, end, kFixedMask, requestMask(), m_request.maxDistance,
                                false, m_refreshWords);
            m_refreshState = kRefreshPending;
        }
        else
            m_refreshState = kRefreshFailed;
        return;
    }
    case kRefreshPending:
    {
        const int32_t answer = paths ? paths->pollRefresh(m_refreshWords, m_request.pathMode != 2)
                                     : Zendel::zdiPathService::kRefreshFailed;
        if (answer == Zendel::zdiPathService::kRefreshPending)
            return;
        if (answer == Zendel::zdiPathService::kRefreshFailed)
        {
            m_refreshState = kRefreshFailed;
            return;
        }
        if (m_rawPath.getCount() > 0)
        {
            // Only the end of the route moves; the points before it stay, so the distance already
            // walked along the path keeps its meaning.
            m_rawPath[m_rawPath.getCount() - 1] = goal;
            assignRawPath();
            zdVec3 destination;
            if (m_request.computeDestination(ownerActor(), &m_path, destination, nullptr))
            {
                m_rawPath[m_rawPath.getCount() - 1] = destination;
                assignRawPath();
                m_destination = destination;
                m_destinationValid = 1;
            }
        }
        m_lastPathRequestSuccess = 1;
        m_pathRequestPending = 0;
        m_refreshState = kRefreshDone;
        m_refreshRange.release(true, true);
        return;
    }
    case kRefreshFailed:
        releaseHostQuery();
        m_refreshState = kRefreshIdle;
        return;
    default:
        m_refreshState = kRefreshIdle;
        return;
    }
}

// Checks in three steps, over several updates, whether the goal can be reached in a line: probe
// the ground under the points, cast between them, read the answer. It ends in clear or blocked,
// and handleHostPath() turns either back into idle.
void pgmPathFollowingBehaviour::checkDirectLine(const zdVec3& goal)
{
    const uint32_t lineMask = requestMask() & ~kOwnKindBits;
    const Zendel::zdiEngineId self = ownerObject();
    switch (m_queryState)
    {
    case kQueryIdle:
    {
        m_directRange.release(true, true);
        m_checkPoints[0] = ownerPosition();
        // With the fixed mask alone one line is enough. Otherwise there are two legs: to the
        // destination with the fixed mask, then from there to the target with the request's own
        // mask.
        if (lineMask == kFixedMask)
        {
            m_checkPoints[1] = goal;
            m_checkCount = 2;
        }
        else
        {
            zdVec3 destination = goal;
            m_request.computeDestination(ownerActor(), nullptr, destination, nullptr);
            m_checkPoints[1] = destination;
            m_checkPoints[2] = m_request.target.getPosition();
            m_checkCount = 3;
        }
        for (int32_t i = 0; i < m_checkCount; ++i)
            cast(m_directRange, pathFollowingBehaviourRaised(m_checkPoints[i], kRaise), {0, 0, -1}, kProbeLength,
                 kGroundMask, i, self, self, 0);
        m_queryState = kQueryProbing;
        return;
    }
    case kQueryProbing:
    {
        if (m_directRange.getShapeFlags() & pgmRaycastRange::kPending)
            return;
        int32_t index = 0;
        // Answers are matched to points by their place in the chain, so the probes must be cast in
        // the order of m_checkPoints.
        for (const Zendel::zdiQueryShape* shape = m_directRange.getFirst(); shape && index < m_checkCount;
             shape = shape->getNext(), ++index)
        {
            Zendel::zdiPhysicsHit hit;
            if (shape->getResult(&hit) == pgmRaycastShapeState_Hit)
                m_checkPoints[index] = zdVec3(hit.position[0], hit.position[1], hit.position[2] + kRaise);
            if (shape == m_directRange.getLast())
                break;
        }
        // These two ends outlive the check: the look-ahead later casts from its candidates back to
        // the start and on to the end.
        m_checkStart = m_checkPoints[0];
        m_checkEnd = m_checkPoints[m_checkCount - 1];
        m_directRange.release(true, true);
        if (lineMask == kFixedMask)
        {
            if ((m_checkEnd - m_checkStart).length() < kPathFollowingBehaviourMinimumLength)
            {
                m_queryState = kQueryClear;
                return;
            }
            castBothWays(m_directRange, m_checkStart, m_checkEnd, kFixedMask, 0, self, self, 0);
            m_queryState = kQueryLineRays;
            return;
        }
        // Clear is the result if both legs are too short to cast; the first leg that does cast
        // changes it to waiting for rays.
        m_queryState = kQueryClear;
        const uint32_t legMasks[2] = {kFixedMask, lineMask};
        for (int32_t leg = 0; leg < 2; ++leg)
        {
            const zdVec3& from = m_checkPoints[leg];
            const zdVec3& to = m_checkPoints[leg + 1];
            if ((to - from).length() < kPathFollowingBehaviourMinimumLength)
                continue;
            castBothWays(m_directRange, from, to, legMasks[leg], leg, self, self, 0);
            m_queryState = kQueryLineRays;
        }
        return;
    }
    case kQueryLineRays:
    {
        const int flags = m_directRange.getShapeFlags();
        if (flags & pgmRaycastRange::kPending)
            return;
        // One hit on any leg, in either direction, is enough to call the line blocked.
        m_queryState = (flags & pgmRaycastRange::kSomeHit) ? kQueryBlocked : kQueryClear;
        m_directRange.release(true, true);
        return;
    }
    default:
        return;
    }
}

void pgmPathFollowingBehaviour::clampProgress()
{
    const float length = m_path.getStoredLength();
    if (m_progress < 0.0f)
        m_progress = 0.0f;
    // A negative stored length sets no upper limit; otherwise progress would be pulled below zero.
    if (length >= 0.0f && m_progress > length)
        m_progress = length;
}

// Starts a look-ahead round when none is running and m_heavyTurn is set, or moves the running one
// on. A round in progress is finished even if m_heavyTurn is cleared meanwhile.
void pgmPathFollowingBehaviour::follow()
{
    if (m_path.getCount() == 0 || !ownerActor())
        return;
    const zdVec3 position = ownerPosition();
    const bool nearNext = m_nextPointValid && distance2D(position, m_nextPoint) < kNearNextPoint;
    if (m_progress < 0.0f)
        m_progress = 0.0f;
    if (m_heavyTurn && m_lookAheadStage == 0)
    {
        const bool arrived = m_destinationValid && distance2D(position, m_destination) < tolerance();
        // Near the next point progress goes on by half a step, so the following probes lie further
        // along the path. A walker that is following and has arrived stays put instead.
        if (nearNext && (!m_following || !arrived))
        {
            m_progress += m_stepLength * 0.5f;
            clampProgress();
        }
        // A straight request rebuilds its path, and drops what was queued,
        // at every update before any answer is read: its look-ahead rays
        // would only load the host, unless they are kept for drawing.
        if (m_request.pathMode != 0 || m_lookAheadRange.collectsResults())
            queueLookAhead();
        return;
    }
    if (m_lookAheadStage != 0)
        lookAhead();
}

void pgmPathFollowingBehaviour::cast(pgmRaycastRange& range, const zdVec3& from, const zdVec3& direction, float length,
                                     uint32_t mask, int32_t id, Zendel::zdiEngineId ignoredActor,
                                     Zendel::zdiEngineId ignoredObject, int32_t flag)
{
    pgmRayQuery ray = pgmMakeRayQuery(from, direction, length, mask);
    ray.ignoredActor = ignoredActor;
    // The id travels with the ray; lookAhead() reads it back to tell which segment or candidate an
    // answer belongs to.
    ray.userIndex = id;
    ray.ignoredObject = ignoredObject;
    ray.flags[0] = flag;
    ray.flags[1] = 0;
    range.query(ray);
}

void pgmPathFollowingBehaviour::castBothWays(pgmRaycastRange& range, const zdVec3& from, const zdVec3& to,
                                             uint32_t mask, int32_t id, Zendel::zdiEngineId ignoredActor,
                                             Zendel::zdiEngineId ignoredObject, int32_t flag)
{
    // Casting from both ends lets one obstacle count twice, which is why the hit limits are
    // reckoned in rays and not in lines. Points that coincide cast nothing.
    const zdVec3 along = to - from;
    const float length = along.length();
    if (length < kPathFollowingBehaviourMinimumLength)
        return;
    const zdVec3 direction = along / length;
    cast(range, from, direction, length, mask, id, ignoredActor, ignoredObject, flag);
    cast(range, to, -direction, length, mask, id, ignoredActor, ignoredObject, flag);
}

void pgmPathFollowingBehaviour::queueLookAhead()
{
    m_lookAheadRange.release(true, true);
    m_candidateCount = 0;
    const Zendel::zdiEngineId self = ownerObject();
    const int32_t count = m_path.getCount();
    // One pair of rays for each segment of the path; a hit on any of them makes lookAhead() drop
    // the path.
    for (int32_t i = 1; i < count; ++i)
        castBothWays(m_lookAheadRange, pathFollowingBehaviourRaised(*m_path.getPoint(i - 1), kRaise),
                     pathFollowingBehaviourRaised(*m_path.getPoint(i), kRaise), kSegmentMask,
                     makeRayId(kRaySegment, i, 0), self, self, 0);
    // Mode 2 also tests the stretch from the path's last point to the target. The index count + 1
    // keeps its id apart from those of the segments.
    if (m_request.pathMode == 2 && count > 0)
        castBothWays(m_lookAheadRange, pathFollowingBehaviourRaised(*m_path.getPoint(count - 1), kRaise),
                     pathFollowingBehaviourRaised(m_request.target.getPosition(), kRaise), kSegmentMask,
                     makeRayId(kRaySegment, count + 1, 0), self, self, 0);

    // Three places along the route ahead, each with a side direction.
    const zdVec3 position = ownerPosition();
    zdVec3 places[3];
    zdVec3 sides[3];
    for (int32_t d = 0; d < 3; ++d)
    {
        int32_t index = 0;
        zdVec3 place;
        zdVec3 along;
        // With a step length of 100 and a progress of 150 the places lie at 150, 250 and 350 along
        // the path.
        m_path.getPointAndDirectionAtDistance(m_progress + float(d) * m_stepLength, place, along, index);
        zdVec3 direction;
        // The side needs a usable direction, tried in this order: towards the place, along the
        // path, towards the destination, the actor's forward axis and at last the x axis. The
        // first can fail simply because the owner stands on the place.
        if (!direction2D(place - position, direction) && !direction2D(along, direction) &&
            !direction2D(m_destination - position, direction))
        {
            const gcoGameActor* actor = ownerActor();
            zdVec3 forward(1, 0, 0);
            if (actor)
                actor->getForwardAxis(forward);
            if (!direction2D(forward, direction))
                direction = {1, 0, 0};
        }
        places[d] = place;
        sides[d] = {direction.y, -direction.x, 0.0f};
    }
    for (int32_t lateral : kLateralSteps)
        for (int32_t d = 2; d >= 0; --d)
        {
            const zdVec3 point = places[d] + sides[d] * (m_lateralSpacing * float(lateral));
            const int32_t id = makeRayId(kRayGroundProbe, d, lateral);
            cast(m_lookAheadRange, pathFollowingBehaviourRaised(point, kRaise), {0, 0, -1}, kProbeLength, kGroundMask,
                 id, self, self, 0);
        }
    m_lookAheadStage = 1;
}

// Tests for each candidate whether a body fits between it and the start of the line check. It
// needs the candidates from the ground probes and moves those it keeps to the front of the array.
void pgmPathFollowingBehaviour::castBodyVolume()
{
    const Zendel::zdiEngineId self = ownerObject();
    const uint32_t mask = kFixedMask | (m_request.pathMode == 2 ? requestMask() : 0);
    // Candidates lie kRaise above the ground, so 2h below them is exactly the step height:
    // obstacles that can be stepped over stay under the lowest rays. The five lines run at the
    // top, the middle and the bottom, the last also a radius to either side.
    const float h = (kRaise - m_stepHeight) * 0.5f;
    int32_t kept = 0;
    for (int32_t i = 0; i < m_candidateCount; ++i)
    {
        Candidate& c = m_candidates[i];
        const zdVec3 along = m_checkStart - c.point;
        const float length = along.length();
        if (length < kPathFollowingBehaviourMinimumLength)
            continue; // no room to test: not a candidate
        const zdVec3 direction = along / length;
        const zdVec3 side(direction.y, -direction.x, 0.0f);
        const zdVec3 low = c.point - zdVec3(0, 0, 2.0f * h);
        const zdVec3 starts[5] = {c.point, c.point - zdVec3(0, 0, h), low, low + side * m_radius,
                                  low - side * m_radius};
        // The new id keeps distance and side but changes the kind. It must be set before the
        // casts, as hits are counted by comparing whole ids.
        c.id = makeRayId(kRayBodyVolume, distanceIndexOf(c.id), int16_t(c.id & 0xFFFF));
        for (const zdVec3& start : starts)
            castBothWays(m_lookAheadRange, start, start + along, mask, c.id, self, self, 1);
        m_candidates[kept++] = c;
    }
    m_candidateCount = kept;
}

void pgmPathFollowingBehaviour::castFinalLegs()
{
    const Zendel::zdiEngineId self = ownerObject();
    int32_t chosen[kCandidates];
    int32_t chosenCount = 0;
    // Candidates without hits go on to the final test. If there are none, the least obstructed one
    // may, provided that it has at most 4 hits, and progress drops back by half a step.
    for (int32_t i = 0; i < m_candidateCount; ++i)
        if (m_candidates[i].hits == 0)
            chosen[chosenCount++] = i;
    if (chosenCount == 0)
    {
        int32_t fewest = -1;
        for (int32_t i = 0; i < m_candidateCount; ++i)
            if (fewest < 0 || m_candidates[i].hits < m_candidates[fewest].hits)
                fewest = i;
        if (fewest >= 0 && m_candidates[fewest].hits >= 1 && m_candidates[fewest].hits <= 4)
        {
            chosen[chosenCount++] = fewest;
            m_progress -= m_stepLength * 0.5f;
            clampProgress();
        }
    }
    const gcoGameActor* targetActor = m_request.target.actor;
    const Zendel::zdiEngineId ignoredActor = targetActor ? targetActor->getEngineId() : self;
    const float h = (kRaise - m_stepHeight) * 0.5f;
    int32_t kept = 0;
    for (int32_t n = 0; n < chosenCount; ++n)
    {
        Candidate c = m_candidates[chosen[n]];
        uint32_t mask;
        // The candidate is lowered to the ground for this test. Where the request is nearly
        // satisfied already, the walker's own kind no longer counts as an obstacle, except in mode
        // 2.
        if (m_request.isWithin(ownerActor(), c.point - zdVec3(0, 0, kRaise), kSatisfiedTolerance, true))
            mask = m_request.pathMode == 2 ? requestMask() : requestMask() & ~kOwnKindBits;
        else
            mask = requestMask() | kFixedMask;
        const Zendel::zdiEngineId ignoredObject = (mask & kOwnKindBits) ? self : 0;
        const zdVec3 along = m_checkEnd - c.point;
        const float length = along.length();
        if (length < kPathFollowingBehaviourMinimumLength)
            continue;
        const zdVec3 direction = along / length;
        const zdVec3 side(direction.y, -direction.x, 0.0f);
        const zdVec3 low = c.point - zdVec3(0, 0, 2.0f * h);
        const zdVec3 starts[5] = {c.point, c.point - zdVec3(0, 0, h), low, low + side * m_radius,
                                  low - side * m_radius};
        c.id = makeRayId(kRayFinalLeg, distanceIndexOf(c.id), int16_t(c.id & 0xFFFF));
        // Counting starts again: the choice after this stage rests on the final rays alone, not on
        // the hits of the body's volume.
        c.hits = 0;
        for (const zdVec3& start : starts)
            castBothWays(m_lookAheadRange, start, start + along, mask, c.id, ignoredActor, ignoredObject, 1);
        // chosen holds rising indexes, so writing to the front cannot overwrite a candidate that
        // is still to be read.
        m_candidates[kept++] = c;
    }
    m_candidateCount = kept;
}

void pgmPathFollowingBehaviour::lookAhead()
{
    // All rays of a stage must have answered before it is judged; until then the update leaves the
    // round as it is.
    if (m_lookAheadRange.getShapeFlags() & pgmRaycastRange::kPending)
        return;
    if (m_lookAheadStage == 1)
    {
        bool blocked = false;
        m_candidateCount = 0;
        for (const Zendel::zdiQueryShape* shape = m_lookAheadRange.getFirst(); shape; shape = shape->getNext())
        {
            Zendel::zdiPhysicsHit hit;
            const int32_t state = shape->getResult(&hit);
            const int32_t id = shape->getQuery()->userIndex;
            if (state == pgmRaycastShapeState_Hit && kindOf(id) == kRaySegment)
                blocked = true;
            else if (state == pgmRaycastShapeState_Hit && kindOf(id) == kRayGroundProbe &&
                     m_candidateCount < kCandidates)
                m_candidates[m_candidateCount++] = {
                    id, zdVec3(hit.position[0], hit.position[1], hit.position[2] + kRaise), 0};
            if (shape == m_lookAheadRange.getLast())
                break;
        }
        m_lookAheadRange.release(true, true);
        if (blocked)
        {
            // Something stands on the route now: plan again next update.
            resetPath();
            m_pathRequestPending = 0;
            m_lastPathRequestSuccess = 0;
            return;
        }
        castBodyVolume();
        m_lookAheadStage = 2;
        return;
    }

    // Stages 2 and 3: count the hits of each candidate's group.
    for (const Zendel::zdiQueryShape* shape = m_lookAheadRange.getFirst(); shape; shape = shape->getNext())
    {
        const int32_t id = shape->getQuery()->userIndex;
        if (shape->getState() == pgmRaycastShapeState_Hit)
            for (int32_t i = 0; i < m_candidateCount; ++i)
                if (m_candidates[i].id == id)
                    ++m_candidates[i].hits;
        if (shape == m_lookAheadRange.getLast())
            break;
    }
    // Released only after the chain has been read, and before the next stage casts into the same
    // range.
    m_lookAheadRange.release(true, true);
    if (m_lookAheadStage == 2)
    {
        zdVec3 destination;
        if (!m_request.computeDestination(ownerActor(), &m_path, destination, nullptr))
        {
            // Without a destination there is nothing to cast towards, so the choice is made from
            // the body's hits.
            choose();
            return;
        }
        castFinalLegs();
        m_lookAheadStage = 3;
        // With no rays cast there is no answer to wait for. choose() must come after the stage is
        // set, since it sets it back to 0 for the next round.
        if (m_candidateCount == 0)
            choose();
        return;
    }
    choose();
}

// Ends a round. m_following takes its result, so one bad round while following keeps the held
// point, and a second one acts: it steps back when there is no candidate, or takes the held one
// even if it is blocked.
void pgmPathFollowingBehaviour::choose()
{
    int32_t held = -1;
    for (int32_t i = 0; i < m_candidateCount; ++i)
    {
        // Stops as soon as the held candidate is free. Until then one with fewer hits or a larger
        // distance index takes its place.
        if (held >= 0 && m_candidates[held].hits == 0)
            break;
        if (held < 0 || m_candidates[i].hits < m_candidates[held].hits ||
            distanceIndexOf(m_candidates[i].id) > distanceIndexOf(m_candidates[held].id))
            held = i;
    }
    m_chosenCandidate = held >= 0 ? m_candidates[held].id : -1;
    const bool free = held >= 0 && m_candidates[held].hits < kFullyBlocked;
    int32_t index = 0;
    if (held < 0)
    {
        if (!m_following)
        {
            m_progress -= m_stepLength;
            clampProgress();
            m_path.getPointAtDistance(m_progress, m_progressPoint, index);
        }
    }
    else if (!free && m_following)
    {
        // Fully blocked while following: keep the point held.
    }
    else
    {
        const Candidate& c = m_candidates[held];
        m_nextPointValid = 1;
        m_nextPoint = c.point - zdVec3(0, 0, kRaise);
        // Progress stays where it is if the free point already satisfies the request. Otherwise it
        // moves on by the candidate's distance: step 100 and index 2 take 150 to 350, cut back to
        // 300 on a path of that length.
        if (!(free && m_request.isWithin(ownerActor(), m_nextPoint, tolerance(), true)))
        {
            m_progress += m_stepLength * float(distanceIndexOf(c.id));
            clampProgress();
        }
        m_path.getPointAtDistance(m_progress, m_progressPoint, index);
    }
    m_following = free ? 1 : 0;
    m_lookAheadStage = 0;
}

void pgmPathFollowingBehaviour::debugDrawQueries(bool showBest, bool showOther, bool showAll)
{
    // Set before the service is looked up, so collecting is switched off again even when nothing
    // can be drawn. Collecting also makes follow() queue look-ahead rays for a straight request.
    m_lookAheadRange.setCollectResults(showBest || showOther);
    m_refreshRange.setCollectResults(showAll);
    m_directRange.setCollectResults(showAll);
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw)
        return;
    constexpr int32_t kLayer = 5;
    auto drawChain = [&](const pgmRaycastRange& range, bool lookAhead)
    {
        for (const Zendel::zdiQueryShape* shape = range.getResultFirst(); shape; shape = shape->getNext())
        {
            const pgmRayQuery* ray = shape->getQuery();
            const bool best = lookAhead && ray &&
                              (uint32_t(ray->userIndex) & 0x0FFFFFFFu) == (uint32_t(m_chosenCandidate) & 0x0FFFFFFFu);
            const bool shown = !lookAhead || (best ? showBest : showOther);
            if (ray && shown)
            {
                const uint8_t intensity = !lookAhead || best ? 255 : 150;
                const float end[3] = {ray->start[0] + ray->direction[0] * ray->length,
                                      ray->start[1] + ray->direction[1] * ray->length,
                                      ray->start[2] + ray->direction[2] * ray->length};
                Zendel::zdiPhysicsHit hit;
                if (shape->getResult(&hit) == pgmRaycastShapeState_Hit)
                {
                    draw->drawLine(ray->start, hit.position, intensity, intensity, 0, 255, kLayer);
                    draw->drawLine(hit.position, end, intensity, 0, 0, 255, kLayer);
                }
                else
                    draw->drawLine(ray->start, end, 0, intensity, 0, 255, kLayer);
            }
            if (shape == range.getResultLast())
                break;
        }
    };
    if (showBest || showOther)
        drawChain(m_lookAheadRange, true);
    if (showAll)
    {
        drawChain(m_refreshRange, false);
        drawChain(m_directRange, false);
    }
}
} // namespace ZendelGame
