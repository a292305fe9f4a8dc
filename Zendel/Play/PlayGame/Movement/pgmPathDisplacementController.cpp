/*
 * Leads an actor along a named waypoint path. restart and advance walk the path by a look-ahead
 * distance to find a position and direction, computeOrder wraps these in a displacement order, and
 * computeStep turns that order into the action's step for the frame. m_state ties them together:
 * computeStep marks a failed path request as STUCK, and the next computeOrder answers by advancing
 * along the path. When advance reaches no further waypoint the state becomes FINISHING, and
 * computeStep ends it with NONE once the actor stands still.
 */
#include "Play/PlayGame/Movement/pgmPathDisplacementController.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Actions/pgmActionDisplacement.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Movement/pgmDisplacementOrder.h"
#include "Play/PlayGame/World/pgmGAcWaypointPath.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Movement/pgmMakeDisplacementOrder.h"
#include "Play/PlayGame/Movement/pgmPathFollowingBehaviour.h"

namespace ZendelGame
{
namespace
{
// Without tolerance an order is over within a quarter second of travel.
constexpr float kPathDisplacementControllerArrivalTravelTime = 0.25f;
constexpr float kPathDisplacementControllerApproachDistance = 0.1f;
constexpr float kPathDisplacementControllerApproachFacing = 0.9f;
constexpr float kPathDisplacementControllerTopSpeed = 400.0f;
// The look-ahead per unit of the order's speed.
constexpr float kLookAheadPerSpeed = 100.0f / 80.0f;
} // namespace

gcoGameObjectDefinition pgmPathDisplacementController::s_classDefinition;

const char* pgmPathDisplacementController::getRegisteredName() { return "PathDisplacementController"; }

void pgmPathDisplacementController::computeStep(pgmDisplacementOrder& order,
                                                pgmGCoCharacterActionController& controller,
                                                pgmActionDisplacement& action, const gcoFrameData* frame)
{
    gcoGameActor* actor = controller.getOwnerActor();
    if (!actor)
        return;
    // FINISHING must survive this reset, or the end of the path would turn back into a patrol.
    // While finishing, the approach times are also left alone, so they are not restarted at each
    // step.
    if (m_state != pgmPathDisplacementState_FINISHING)
    {
        m_state = pgmPathDisplacementState_PATROLING;
        action.setApproach(-1.0f, -1.0f);
    }
    const float speed = order.speed;
    // Used by the later calls of restart, startAt and computeOrder, not by this step. A speed of
    // 80 gives a look-ahead of 100.
    m_lookAhead = speed * kLookAheadPerSpeed;
    const float tolerance = order.request.arrivalTolerance;
    const pgmSpeedRange range{0.0f, speed, kPathDisplacementControllerTopSpeed};
    pgmPathFollowingBehaviour& path = controller.getPathFollowing();
    path.setRequest(order.request);

    if (order.request.target.isValid())
    {
        path.update(frame ? frame->durations[0] : 0.0f);
        CommonCore::zdVec3 next;
        if (!path.getNextPathPoint(next))
        {
            // No point while a request is pending only means waiting; no point after a failed
            // request means STUCK, which computeOrder resolves.
            if (!path.isPathRequestPending() && !path.lastPathRequestSucceeded())
                m_state = pgmPathDisplacementState_STUCK;
            return;
        }
        const CommonCore::zdVec3 position = actor->getPosition();
        // Travel goes on until the target is within reach. Without tolerance the reach grows with
        // speed: at 80 it is 20 units.
        const bool travel =
            tolerance <= 0.0f
                ? !order.request.isReached(actor, speed * kPathDisplacementControllerArrivalTravelTime, true)
                : !order.request.isReached(actor, tolerance, true);
        if (travel)
        {
            action.getStep().set(next, next - position, range, order.time, pgmDisplacementMode_TRAVEL, speed);
            return;
        }
        if (tolerance > 0.0f)
        {
            // An order without a valid facing target counts as faced, so only distance and speed
            // decide.
            const bool faced = !order.facingTarget.isValid() ||
                               order.facingTarget.isFacing(*actor, kPathDisplacementControllerApproachFacing);
            // Inside the tolerance the approach continues until the actor is within 0.1 of the
            // target, faces it and has stopped. If one of these is missing, another approach step
            // is set.
            if (!order.request.isReached(actor, kPathDisplacementControllerApproachDistance, true) || !faced ||
                controller.isDisplacementSpeedAbove(0.0f))
            {
                // A negative duration means none has been chosen yet. A tolerance of 40 at speed
                // 80 gives 40 / 80 * 0.5 = 0.25 s; a speed of zero gives 0 and avoids the
                // division.
                if (action.getApproachDuration() < 0.0f)
                {
                    const float duration = speed > 0.0f ? tolerance / speed * 0.5f : 0.0f;
                    action.setApproach(duration, duration);
                }
                action.getStep().set(next, order.facingTarget.getOffsetToTarget(*actor), range, order.time,
                                     pgmDisplacementMode_TIMED_APPROACH, 0.0f);
                return;
            }
        }
    }
    // Reached when the order has no valid target or the actor has arrived. FINISHING ends only
    // when the actor no longer moves and no slot is starting, so the state can hold for several
    // frames.
    if (m_state == pgmPathDisplacementState_FINISHING)
    {
        if (!controller.isDisplacementSpeedAbove(0.0f) && !controller.isAnySlotStarting())
            m_state = pgmPathDisplacementState_NONE;
    }
    else if (!path.isPathRequestPending() && !path.lastPathRequestSucceeded())
        m_state = pgmPathDisplacementState_STUCK;
    controller.cancelDisplacement(nullptr);
}

pgmGAcWaypointPath* pgmPathDisplacementController::findCurrentWaypoint(gcoGameLevelObject* level) const
{
    // A null level is passed on as a null world.
    return pgmGAcWaypointPath::findInWorld(level ? level->getWorld() : nullptr, m_pathName.c_str(), m_waypointIndex);
}

void pgmPathDisplacementController::setPath(gcoGameLevelObject* level, const char* name)
{
    // A null name is stored as an empty one. Name, index and ratio are set before restart because
    // its lookup and walk read them.
    m_pathName = name ? name : "";
    m_ratio = 0.0f;
    m_waypointIndex = 0;
    m_state = pgmPathDisplacementState_NONE;
    m_forward = true;
    restart(level);
}

void pgmPathDisplacementController::restart(gcoGameLevelObject* level)
{
    pgmGAcWaypointPath* waypoint = findCurrentWaypoint(level);
    if (!waypoint)
    {
        m_state = pgmPathDisplacementState_NONE;
        return;
    }
    m_state = pgmPathDisplacementState_PATROLING;
    m_position = waypoint->positionAt(m_ratio);
    // The look-ahead walk gives the point; where it ends is not kept.
    float budget = m_lookAhead;
    pgmGAcWaypointPath* reached = nullptr;
    // The walk gets copies of the ratio and the reached waypoint, so m_ratio and m_waypointIndex
    // still name the place the path has really come to.
    float ratio = m_ratio;
    waypoint->advance(m_ratio, kRatioStep, m_mode, budget, m_forward, reached, ratio, m_position, m_direction);
    pgmFindGroundPosition(level->getWorld(), m_position, kGroundSearch);
}

bool pgmPathDisplacementController::advance(gcoGameLevelObject* level, float distance)
{
    pgmGAcWaypointPath* waypoint = findCurrentWaypoint(level);
    if (!waypoint)
        return false;
    float budget = distance;
    pgmGAcWaypointPath* reached = nullptr;
    // Unlike in restart, the walk writes its end into m_ratio, so this call moves the progress
    // along the path.
    waypoint->advance(m_ratio, kRatioStep, m_mode, budget, m_forward, reached, m_ratio, m_position, m_direction);
    if (reached)
    {
        m_waypointIndex = reached->getIndex();
        // Looks ahead again from the waypoint just reached, and sets the state that the return
        // value is taken from.
        restart(level);
    }
    else
    {
        // No waypoint was reached, so the path ends here. The position and direction remain, and
        // computeOrder still makes an order from them while the state is FINISHING.
        m_waypointIndex = -1;
        m_state = pgmPathDisplacementState_FINISHING;
    }
    return m_state != pgmPathDisplacementState_NONE && m_state != pgmPathDisplacementState_FINISHING;
}

bool pgmPathDisplacementController::startAt(gcoGameLevelObject* level, int32_t index)
{
    // The old ratio belonged to another waypoint, so the walk starts at the beginning of the new
    // one.
    m_ratio = 0.0f;
    m_waypointIndex = index;
    return advance(level, m_lookAhead);
}

void pgmPathDisplacementController::computeOrder(gcoGameLevelObject* level, gcoGameActor*, pgmDisplacementOrder& order,
                                                 float speed, float time, float tolerance)
{
    // Moves one look-ahead on, past the point that could not be reached. If no waypoint is found
    // the state stays STUCK and the order below is empty.
    if (m_state == pgmPathDisplacementState_STUCK)
        advance(level, m_lookAhead);
    if (m_state == pgmPathDisplacementState_PATROLING || m_state == pgmPathDisplacementState_FINISHING)
        order = pgmMakeDisplacementOrderToPositionFacing(m_position, m_direction, speed, tolerance, this);
    else
        order = pgmDisplacementOrder();
    // Set last because both branches replace the whole order.
    order.time = time;
}

bool pgmPathDisplacementController::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "PathDisplacementController");
    archive.serializeEnum("State", m_state, pgmPathDisplacementStateNames);
    archive.serializeEnum("Mode", m_mode, pgmPathDisplacementModeNames);
    archive.serializeInt("CurrentWaypointIndex", m_waypointIndex);
    archive.serializeFloat("CurrentRatio", m_ratio);
    // The three components share one name, so their order must stay x, y, z.
    archive.serializeFloat("CurrentPos", m_position.x);
    archive.serializeFloat("CurrentPos", m_position.y);
    archive.serializeFloat("CurrentPos", m_position.z);
    // The direction is not in the archive, so reading clears it and no direction from before the
    // load remains.
    if (archive.isReading())
        m_direction = CommonCore::zdVec3();
    return true;
}

// The flag exists so that the class definition is set up during static initialisation, with the
// displacement controller as its base.
[[maybe_unused]] static const bool s_pathDisplacementControllerRegistered =
    pgmPathDisplacementController::s_classDefinition.initAbstract(&pgmDisplacementController::s_classDefinition,
                                                                  sizeof(pgmPathDisplacementController),
                                                                  &pgmPathDisplacementController::getRegisteredName);
} // namespace ZendelGame
