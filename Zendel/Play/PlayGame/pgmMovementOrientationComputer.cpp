/*
 * Turns a character toward a target direction at a limited rate. Each successful call makes one
 * step of yaw, writes it to the context's destination and clears m_active, so a further step needs
 * the request set again.
 */
#include "Play/PlayGame/pgmMovementOrientationComputer.h"

#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/pgmCharacterUtils.h"
#include "Play/PlayGame/pgmGCoMovementController.h"
#include "Play/PlayLibrary/pliLibECharacterAttribute.h"

#include <algorithm>

namespace ZendelGame
{
namespace
{
// A target direction shorter than this gives no turn.
constexpr float kMinTargetLength = 0.01f;
} // namespace

bool pgmMovementOrientationComputer::computePhase(pgmMovementContext& context)
{
    // A refusal here or below leaves m_active set, so the request stays pending.
    if (!(context.parts & pgmMovementPart_FACING) || context.pass != 0 || !m_active)
        return false;
    const float targetLength = m_targetDirection.length();
    // Written as a negated comparison so that a NaN length is refused too.
    if (!(targetLength > kMinTargetLength))
        return false;
    pgmGCoMovementController& controller = *context.controller;
    const CommonCore::zdVec3 facing = controller.getState().getFacingEntry(0);
    const float facingLength = facing.length();
    m_current = facingLength > 0.0f ? CommonCore::zdYawPitch(facing / facingLength) : CommonCore::zdYawPitch();
    m_target = CommonCore::zdYawPitch(m_targetDirection / targetLength);
    const float turnRate =
        pgmGetCharacterAttribute(controller.getActor(), pliLibECharacterAttribute_ROTATION_SPEED) * CommonCore::kTwoPi;
    // With a rotation speed of 0.5 and a dt of 0.1 the limit is about 0.314 radians, so a quarter
    // turn of 1.571 advances by 0.314. The floor of zero keeps the clamp's bounds in order if the
    // product is negative.
    const float limit = std::max(context.dt * turnRate, 0.0f);
    const float delta = std::clamp(CommonCore::angleDelta(m_current.getYaw(), m_target.getYaw()), -limit, limit);
    controller.getState().setDirection(
        context.destination, CommonCore::zdYawPitch(m_current.getYaw() + delta, m_current.getPitch()).toDirection());
    m_active = false;
    return true;
}
} // namespace ZendelGame
