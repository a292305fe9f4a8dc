#include "Play/PlayGame/Skills/pgmSkillDisplacementController.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Actions/pgmActionDisplacement.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Movement/pgmDisplacementOrder.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Movement/pgmPathFollowingBehaviour.h"
#include "Play/PlayGame/Skills/pgmSkill.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmSkillDisplacementController::s_classDefinition;

const char* pgmSkillDisplacementController::getRegisteredName() { return "SkillDisplacementController"; }

[[maybe_unused]] static const bool s_skillDisplacementControllerRegistered =
    pgmSkillDisplacementController::s_classDefinition.initAbstract(&pgmDisplacementController::s_classDefinition,
                                                                   sizeof(pgmSkillDisplacementController),
                                                                   &pgmSkillDisplacementController::getRegisteredName);

namespace
{
constexpr float kSkillDisplacementControllerTopSpeed = 400.0f;
// Near both the route's next point and its end, a skill's move eases from
// the animation's own motion into the scripted approach over this distance.
constexpr float kSlowDownDistance = 300.0f;
} // namespace

void pgmSkillDisplacementController::resetStatus()
{
    status = kStatusWorking;
    failureReason = 0;
    inRange = false;
    inOrientation = false;
}

void pgmSkillDisplacementController::fail(int32_t reason, pgmGCoCharacterActionController& controller)
{
    status = kStatusFailed;
    failureReason = reason;
    controller.cancelDisplacement(nullptr);
}

void pgmSkillDisplacementController::updateReached(const pgmPathFollowingBehaviour& path, const gcoGameActor& owner,
                                                   const pgmDisplacementOrder& order)
{
    inRange = false;
    inOrientation = false;
    const float radius = order.request.arrivalTolerance > 0.0f ? order.request.arrivalTolerance : float(kDefaultRadius);
    if (!order.request.target.isValid())
        return;
    const CommonCore::zdVec3 position = owner.getPosition();
    CommonCore::zdVec3 next, destination;
    const bool hasDestination = path.getDestination(destination);
    if (path.isFollowingPath() && path.getNextPathPoint(next) && hasDestination)
        inRange = pgmDistance2D(next, position) <= radius && pgmDistance2D(destination, position) <= radius &&
                  pgmDistance2D(next, destination) <= radius;
    else if (hasDestination)
        inRange = pgmDistance2D(destination, position) <= radius;
    inOrientation = inRange && order.facingTarget.isValid() && order.facingTarget.isFacing(owner, orientationRatio);
}

void pgmSkillDisplacementController::computeStep(pgmDisplacementOrder& order,
                                                 pgmGCoCharacterActionController& controller,
                                                 pgmActionDisplacement& action, const gcoFrameData* frame)
{
    resetStatus();
    gcoGameActor* owner = controller.getOwnerActor();
    if (!owner)
        return;
    pgmPathFollowingBehaviour& path = controller.getPathFollowing();
    path.setRequest(order.request);
    path.update(frame ? frame->durations[0] : 0.0f);
    updateReached(path, *owner, order);

    const CommonCore::zdVec3 position = owner->getPosition();
    const pgmSpeedRange range{0.0f, order.speed, kSkillDisplacementControllerTopSpeed};
    const bool targetValid = order.request.target.isValid();
    // Standing: the character's own place is the step; it keeps turning to
    // what the order faces.
    auto stand = [&]()
    {
        const CommonCore::zdVec3 facing =
            order.facingTarget.isValid() ? order.facingTarget.getOffsetToTarget(*owner) : CommonCore::zdVec3();
        action.getStep().set(position, facing, range, order.time, pgmDisplacementMode_IN_PLACE, 0.0f);
    };

    if (mode == kModeReached)
    {
        if (inRange)
        {
            stand();
            return;
        }
        mode = kModeMove;
    }
    switch (mode)
    {
    case kModeHold:
        stand();
        return;
    case kModeHoldWhileActing:
        if (!targetValid)
            fail(pgmSkillEndReason_SKILL_DISPLACEMENT_TARGET_INVALID, controller);
        else
            stand();
        return;
    case kModeMove:
        break;
    default:
        stand();
        return;
    }
    if (!targetValid)
    {
        fail(pgmSkillEndReason_SKILL_DISPLACEMENT_TARGET_INVALID, controller);
        return;
    }
    // Only a route that cannot be found ends the skill.
    if (!path.lastPathRequestSucceeded() && !path.isPathRequestPending())
    {
        fail(pgmSkillEndReason_SKILL_DISPLACEMENT_PATH_NOT_FOUND, controller);
        return;
    }
    // A route that exists, or is still being asked for, without a point to
    // go to is a place refused for now: the attacker's surrounding slot is
    // crowded, or none is free. No step is written, so the character stands
    // where it is while its skill's waiting time grows; once its patience is
    // spent the skill asks for a place however crowded the side
    // (pgmSkill::computeDisplacement).
    CommonCore::zdVec3 next, destination;
    if (!path.getNextPathPoint(next) || !path.getDestination(destination))
        return;
    const bool near =
        pgmDistance2D(next, position) <= kSlowDownDistance && pgmDistance2D(destination, position) <= kSlowDownDistance;
    action.setSlowDownDistance(near ? kSlowDownDistance : -1.0f);
    if (inRange && inOrientation)
    {
        mode = kModeReached;
        stand();
    }
    else if (inRange)
        stand();
    else
        action.getStep().set(next, next - position, range, order.time, pgmDisplacementMode_TRAVEL, order.speed);
}
} // namespace ZendelGame
