/*
 * Turns a destination and a look-at target, fixed at construction, into a displacement order. The
 * constructors differ only in how they fill those two targets and the optional distances, and each
 * sets the range positioning mode. computeDisplacement then builds the order in one of two ways,
 * depending on whether the destination holds an actor, and hands it to the skill controller's own
 * displacement controller.
 */
#include "Play/PlayGame/Skills/pgmSkillGoTo.h"
#include "Play/PlayGame/AI/pgmFollowUtils.h"

#include "Play/PlayGame/Movement/pgmDisplacementOrder.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Movement/pgmMakeDisplacementOrder.h"

namespace ZendelGame
{
namespace
{
constexpr int32_t kActorNear = pgmDisplacementTargetKind_ACTOR_NEAR;
constexpr int32_t kPlace = pgmDisplacementTargetKind_POSITION;
constexpr int32_t kDirection = pgmDisplacementTargetKind_DIRECTION;
constexpr int32_t kActorPlace = pgmDisplacementTargetKind_ACTOR_PLACE;
} // namespace

// A go-to waits in getting ready until its displacement reports it there:
// it positions like a skill with a range.
pgmSkillGoTo::pgmSkillGoTo(const pliConditionContext& context) : pgmSkillGoTo(nullptr, context) {}

pgmSkillGoTo::pgmSkillGoTo(const pliSkill* definition, const pliConditionContext& context)
    : pgmSkill(definition, context)
{
    // The destination takes the target's place while the look-at uses the near kind, unlike the
    // actor constructors below, which use near for both.
    m_destination.setActor(context.getTarget(), kActorPlace);
    m_lookAt.setActor(context.getTarget(), kActorNear);
    m_positioningMode = kPositionRange;
}

pgmSkillGoTo::pgmSkillGoTo(const pliConditionContext& context, const CommonCore::zdVec3& position)
    : pgmSkill(nullptr, context)
{
    m_destination.setPosition(position, kPlace);
    m_lookAt.setPosition(position, kDirection);
    m_positioningMode = kPositionRange;
}

pgmSkillGoTo::pgmSkillGoTo(const pliConditionContext& context, const CommonCore::zdVec3& position,
                           const CommonCore::zdVec3& lookAt)
    : pgmSkill(nullptr, context)
{
    m_destination.setPosition(position, kPlace);
    m_lookAt.setPosition(lookAt, kPlace);
    m_positioningMode = kPositionRange;
}

// A minimum of 200 with a gap of 50 keeps the character between 200 and 250 from the actor. If
// either is left at -1, no maximum is worked out and -1 is passed on instead.
pgmSkillGoTo::pgmSkillGoTo(const pliConditionContext& context, gcoGameActor* actor, float minDistance, float gap)
    : pgmSkill(nullptr, context), m_goToMinDistance(minDistance), m_gap(gap)
{
    m_destination.setActor(actor, kActorNear);
    m_lookAt.setActor(actor, kActorNear);
    m_positioningMode = kPositionRange;
}

pgmSkillGoTo::pgmSkillGoTo(const pliConditionContext& context, gcoGameActor* actor, gcoGameActor* lookAt)
    : pgmSkill(nullptr, context)
{
    m_destination.setActor(actor, kActorNear);
    m_lookAt.setActor(lookAt, kActorNear);
    m_positioningMode = kPositionRange;
}

pgmSkillGoTo::pgmSkillGoTo(const pliConditionContext& context, const CommonCore::zdVec3& position, gcoGameActor* lookAt)
    : pgmSkill(nullptr, context)
{
    m_destination.setPosition(position, kPlace);
    m_lookAt.setActor(lookAt, kActorNear);
    m_positioningMode = kPositionRange;
}

void pgmSkillGoTo::computeDisplacement(pgmDisplacementOrder& order, int32_t& mode)
{
    pgmGCoSkillController* controller = pgmGCoSkillController::getFromActor(getOwnerActor());
    // Leaves both order and mode as the caller set them, so the caller's values stand when the
    // owner has no skill controller.
    if (!controller)
        return;
    pgmDisplacementController* skillDisplacement = &controller->getDisplacementController();
    if (m_destination.hasActor())
    {
        const float maximum = m_goToMinDistance >= 0.0f && m_gap >= 0.0f ? m_goToMinDistance + m_gap : -1.0f;
        // Towards an actor the pace follows it, as a follower keeps up.
        m_speed = pgmComputeFollowSpeed(getOwnerActor(), m_destination.actor, m_gap, m_speed);
        order = pgmMakeDisplacementOrderToActorInRange(m_destination.actor, 1, m_goToMinDistance, maximum, m_speed,
                                                       kTolerance, skillDisplacement);
        // The order was made from the bare actor, so the full target is put back to keep the kind
        // chosen by the constructor, such as the actor's place rather than near it.
        order.request.target = m_destination;
    }
    else
    {
        pgmDisplacementRequest request;
        request.initToPosition(m_destination.getPosition());
        request.minDistance = m_goToMinDistance;
        request.maxDistance = m_goToMinDistance >= 0.0f && m_gap >= 0.0f ? m_goToMinDistance + m_gap : -1.0f;
        order.init(request, m_lookAt, m_speed, kTolerance, skillDisplacement);
    }
    // Needed for the actor branch, whose order was made without the look-at target. The place
    // branch has already passed it to init.
    order.facingTarget = m_lookAt;
    mode = pgmSkillDisplacementController::kModeMove;
}
} // namespace ZendelGame
