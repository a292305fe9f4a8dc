#include "Play/PlayGame/EffectKinds/pgmEffectImpactorDisplacementController.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Actions/pgmActionDisplacement.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Movement/pgmDisplacementOrder.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Movement/pgmMovementSlideComputer.h"

#include <cmath>

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectImpactorDisplacementController::s_classDefinition;

const char* pgmEffectImpactorDisplacementController::getRegisteredName()
{
    return "EffectImpactorDisplacementController";
}

[[maybe_unused]] static const bool s_effectImpactorDisplacementControllerRegistered =
    pgmEffectImpactorDisplacementController::s_classDefinition.initAbstract(
        &pgmDisplacementController::s_classDefinition, sizeof(pgmEffectImpactorDisplacementController),
        &pgmEffectImpactorDisplacementController::getRegisteredName);

namespace
{
using CommonCore::zdVec3;

// The last stretch before the blow, in which the limits widen.
constexpr float kLastStretch = 0.1f;
// Below this a needed slide that breaks the limit is clamped, not refused.
constexpr float kClampableSlide = 10.0f;
constexpr float kDirectionEpsilon = 0.01f;
// How high the goal of an out-of-reach slide is put (a point never reached).
constexpr float kOutOfReachRise = 200.0f;

// The share of a whole for t seconds of T.
float shareOf(float whole, float t, float timeLeft) { return t < timeLeft ? t * whole / timeLeft : whole; }

// The horizontal unit direction from a to b; zero when they nearly meet.
zdVec3 directionTo(const zdVec3& a, const zdVec3& b)
{
    zdVec3 d = b - a;
    d.z = 0.0f;
    const float length = d.length();
    return length > kDirectionEpsilon ? d / length : zdVec3();
}
} // namespace

float pgmEffectImpactorDisplacementController::widening(float left)
{
    if (left < 0.0f)
        return 5.0f;
    if (left < kLastStretch)
        return (1.0f - 10.0f * left) * 4.0f + 1.0f;
    return 1.0f;
}

pgmEffectImpactorDisplacementController::Reach
pgmEffectImpactorDisplacementController::evaluateReach(const pgmDisplacementOrder& order, const gcoGameActor& attacker,
                                                       float t) const
{
    Reach reach;
    const float f = widening(timeLeft);
    const zdVec3 position = attacker.getPosition();
    const zdVec3 point = order.request.target.getPosition();
    // Toward a character the gap between the melee edges counts; toward a
    // place, the distance to it.
    const gcoGameActor* targetActor = order.request.target.actor;
    float s = pgmGAcCharacter::fromActor(const_cast<gcoGameActor*>(targetActor))
                  ? pgmGetCharacterEdgeDistance(&attacker, targetActor) - impactDistance
                  : pgmDistance2D(position, point);
    // What the attacker's own displacement brings it closer meanwhile.
    if (timeLeft > 0.0f)
        if (const pgmGCoCharacterActionController* actions =
                pgmGetCharacterActionController(const_cast<gcoGameActor*>(&attacker)))
            s -= actions->predictDisplacement(timeLeft).dot(directionTo(position, point));
    if (std::fabs(s) <= impactRadius)
        s = 0.0f;
    else
        s -= s > 0.0f ? impactRadius : -impactRadius;
    reach.slideNeeded = s;
    reach.slideNow = shareOf(s, t, timeLeft);
    reach.verdict = kVerdictReachable;
    const float slideLimit = t * maxSlideSpeed * f + slideMargin;
    if (std::fabs(reach.slideNow) > slideLimit)
    {
        if (std::fabs(s) < kClampableSlide)
            reach.slideNow = reach.slideNow > 0.0f ? slideLimit : -slideLimit;
        else
            reach.verdict = kVerdictOutOfReach;
    }
    zdVec3 forward;
    attacker.getForwardAxis(forward);
    float facing = 0.0f, wanted = 0.0f;
    if (pgmComputeYaw(facing, zdVec3(), forward) && pgmComputeYaw(wanted, position, point))
        reach.turnNeeded = pgmAngleDifference(facing, wanted);
    reach.turnNow = shareOf(reach.turnNeeded, t, timeLeft);
    if (f * t * maxTurnSpeed + turnMargin < std::fabs(reach.turnNow))
        reach.verdict = kVerdictOutOfReach;
    return reach;
}

void pgmEffectImpactorDisplacementController::step(const gcoFrameData* frame, const pgmDisplacementOrder& order,
                                                   gcoGameActor& attacker)
{
    const float f = widening(timeLeft);
    maxSlide = maxSlideSpeed * timeLeft * f + slideMargin;
    maxTurn = f * timeLeft * maxTurnSpeed + turnMargin;
    const bool paused = frame && frame->skipWork != 0;
    const float t = paused ? timeLeft : (frame ? frame->durations[0] : 0.0f);
    const Reach reach = evaluateReach(order, attacker, t);
    slideNeeded = reach.slideNeeded;
    turnNeeded = reach.turnNeeded;
    int32_t judged = reach.verdict;
    if (std::fabs(slideNeeded) > maxSlide || std::fabs(turnNeeded) > maxTurn)
        judged = kVerdictOutOfReach;
    // A blow about to land keeps the verdict it had.
    if (!(judged == kVerdictOutOfReach && timeLeft < kLastStretch))
        verdict = judged;

    const zdVec3 position = attacker.getPosition();
    const zdVec3 direction = directionTo(position, order.request.target.getPosition());
    goal = position + direction * slideNeeded;
    if (verdict != kVerdictReachable || paused)
        return;
    // The target strikes first: it is slid by a blow of its own that lands
    // sooner; it comes to the attacker.
    if (pgmGCoCharacterActionController* targetActions = pgmGetCharacterActionController(order.request.target.actor))
        if (const auto* other =
                gcoInstanceAs<pgmEffectImpactorDisplacementController>(targetActions->getCurrentOrder().controller))
            if (other != this && other->verdict == kVerdictReachable && other->timeLeft < timeLeft)
                return;
    if (pgmGCoMovementController* movement = pgmGCoMovementController::find(&attacker))
        if (pgmMovementSlideComputer* slide = movement->getSlide())
            slide->addOffset(direction * reach.slideNow);
}

void pgmEffectImpactorDisplacementController::computeStep(pgmDisplacementOrder& order,
                                                          pgmGCoCharacterActionController& controller,
                                                          pgmActionDisplacement& action, const gcoFrameData*)
{
    gcoGameActor* owner = controller.getOwnerActor();
    if (!owner)
        return;
    const zdVec3 position = owner->getPosition();
    if (verdict == kVerdictOutOfReach)
    {
        goal = position + zdVec3(0.0f, 0.0f, kOutOfReachRise);
        controller.cancelDisplacement(nullptr);
        return;
    }
    // The slide itself goes through the movement; the step only turns.
    const zdVec3 facing = directionTo(position, order.request.target.getPosition());
    action.getStep().set(position, facing, pgmSpeedRange{}, order.time, pgmDisplacementMode_IN_PLACE, 0.0f);
}
} // namespace ZendelGame
