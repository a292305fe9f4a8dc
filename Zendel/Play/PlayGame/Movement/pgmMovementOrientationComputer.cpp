/*
 * Turns a character's facing toward a requested direction by a limited yaw step per frame.
 * computePhase takes the facing of phase 0, measures the yaw left to the target, clamps it to what
 * the turn rate allows in dt, and writes the result to the destination phase. A completed turn
 * uses up the request, so setTarget has to come before the next one. The debug drawing works out
 * the same angle from the actor's own axis and shows how long the turn will still take.
 */
#include "Play/PlayGame/Movement/pgmMovementOrientationComputer.h"

#include "Common/CommonCore/zdAngles.h"
#include "Common/CommonCore/zdWholeNumber.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterAttribute.h"

#include <algorithm>
#include <cmath>

namespace ZendelGame
{
namespace
{
// A target direction shorter than this gives no turn.
constexpr float kMinTargetLength = 0.01f;
constexpr int32_t kMovementOrientationComputerDebugLayer = 4;
} // namespace

bool pgmMovementOrientationComputer::computePhase(pgmMovementContext& context)
{
    if (!(context.parts & pgmMovementPart_FACING) || context.pass != 0 || !m_active)
        return false;
    const float targetLength = m_targetDirection.length();
    // Written as a negated comparison so that a NaN length is rejected as well.
    if (!(targetLength > kMinTargetLength))
        return false;
    pgmGCoMovementController& controller = *context.controller;
    const CommonCore::zdVec3 facing = controller.getState().getFacingEntry(0);
    const float facingLength = facing.length();
    // A zero facing cannot be normalised, so the turn then starts from the default yaw and pitch
    // instead of dividing by zero.
    m_current = facingLength > 0.0f ? CommonCore::zdYawPitch(facing / facingLength) : CommonCore::zdYawPitch();
    m_target = CommonCore::zdYawPitch(m_targetDirection / targetLength);
    const float turnRate =
        pgmGetCharacterAttribute(controller.getActor(), pliLibECharacterAttribute_ROTATION_SPEED) * CommonCore::kTwoPi;
    // The largest turn of this frame, in radians. With a rotation speed of 0.5 the rate is about
    // 3.14 per second, so a dt of 0.02 allows about 0.063. The floor of zero keeps the bounds of
    // std::clamp in order, which it requires.
    const float limit = std::max(context.dt * turnRate, 0.0f);
    const float delta = std::clamp(CommonCore::angleDelta(m_current.getYaw(), m_target.getYaw()), -limit, limit);
    // Only the yaw moves toward the target; the pitch stays that of the current facing.
    controller.getState().setDirection(
        context.destination, CommonCore::zdYawPitch(m_current.getYaw() + delta, m_current.getPitch()).toDirection());
    // Without a new setTarget the next pass 0 returns early and leaves the destination facing as
    // it is.
    m_active = false;
    return true;
}

// Does not look at m_active, so the last target is still drawn after computePhase has used it up.
void pgmMovementOrientationComputer::drawStageDebug(gcoGameActor* actor)
{
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    const float targetLength = m_targetDirection.length();
    if (!draw || !actor || !(targetLength > kMinTargetLength))
        return;
    const CommonCore::zdVec3 from = actor->getPosition() + CommonCore::zdVec3(0.0f, 0.0f, 20.0f);
    const CommonCore::zdVec3 facing = actor->getAxisX();
    const float currentYaw = std::atan2(facing.y, facing.x);
    const float targetYaw = std::atan2(m_targetDirection.y, m_targetDirection.x);
    const float left = CommonCore::angleDelta(currentYaw, targetYaw);
    const float turnRate =
        pgmGetCharacterAttribute(actor, pliLibECharacterAttribute_ROTATION_SPEED) * CommonCore::kTwoPi;
    // With a quarter turn left (1.57) and a rate of 3.14 this is 0.5 s, which draws full red. A
    // rate of zero would divide by zero, so a turn still to make then counts as 1 s, also red.
    const float time = turnRate > 0.0f ? std::fabs(left) / turnRate : (std::fabs(left) > 0.001f ? 1.0f : 0.0f);
    // Green to yellow over the first 0.2 s of turn, yellow to red up to 0.5 s.
    const CommonCore::zdVec3 color = pgmColorTo255(
        time < 0.2f ? CommonCore::zdVec3(pgmLerp(0.0f, 1.0f, time / 0.2f), 1.0f, 0.0f)
                    : CommonCore::zdVec3(1.0f, pgmLerp(1.0f, 0.0f, std::min(1.0f, (time - 0.2f) / 0.3f)), 0.0f));
    const uint8_t r = CommonCore::clampToByte(color.x), g = CommonCore::clampToByte(color.y),
                  b = CommonCore::clampToByte(color.z);
    const CommonCore::zdVec3 target = m_targetDirection / targetLength * 50.0f;
    const float start[3] = {from.x, from.y, from.z};
    const float vector[3] = {target.x, target.y, target.z};
    draw->drawArrow(start, vector, 10.0f, r, g, b, 255, kMovementOrientationComputerDebugLayer);
    if (!(std::fabs(left) > 0.001f))
        return;
    // The arc left to turn, in steps of at most a tenth of a radian.
    const int32_t steps = std::max(1, static_cast<int32_t>(std::ceil(std::fabs(left) / 0.1f)));
    // The arc starts at the current facing. With 0.25 left there are three steps of about 0.083
    // each.
    CommonCore::zdVec3 previous = from + CommonCore::zdVec3(std::cos(currentYaw), std::sin(currentYaw), 0.0f) * 50.0f;
    for (int32_t i = 1; i <= steps; ++i)
    {
        // Each angle is computed from the start and not from the previous step, so rounding does
        // not build up and the last line ends at the target yaw.
        const float yaw = currentYaw + left * static_cast<float>(i) / static_cast<float>(steps);
        const CommonCore::zdVec3 next = from + CommonCore::zdVec3(std::cos(yaw), std::sin(yaw), 0.0f) * 50.0f;
        const float a[3] = {previous.x, previous.y, previous.z};
        const float c[3] = {next.x, next.y, next.z};
        draw->drawLine(a, c, r, g, b, 255, kMovementOrientationComputerDebugLayer);
        previous = next;
    }
}
} // namespace ZendelGame
