/*
 * Moves the subject at constant velocities toward a goal worked out once, at the start. schedule
 * sets the time left, onStart derives the linear and angular velocity from it, and step spends
 * that time frame by frame. The phase goes from none to placing and, at the first stop request, to
 * settling, which reuses step with a new goal and time. onStop spends what time is left before it
 * undoes the collision and gravity changes.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectPlace.h"

#include "Common/CommonCore/zdAngles.h"
#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdYawPitch.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectPlace.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectPlace::s_classDefinition;

const char* pgmEffectPlace::getRegisteredName() { return "EffectPlace"; }

gcoGameObject* pgmEffectPlace::create()
{
    return CommonCore::create<pgmEffectPlace>("PlayGame\\pgmEffectPlace.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectPlaceRegistered = pgmEffectPlace::s_classDefinition.initWithFactory(
    &pgmEffect::s_classDefinition, sizeof(pgmEffectPlace), &pgmEffectPlace::getRegisteredName, &pgmEffectPlace::create);

namespace
{
// The facing the movement computed for the frame, else the forward axis.
CommonCore::zdVec3 placeFacingOf(const gcoGameActor* actor)
{
    if (const pgmGCoMovementController* movement = pgmGetMovementController(actor))
        return movement->getState().getFacingEntry(3);
    return actor->getAxisX();
}
CommonCore::zdVec3 placeVector(const CommonCore::zdLibVector3& v) { return {v.x, v.y, v.z}; }
} // namespace

gcoGameActor* pgmEffectPlace::subject() const { return m_context ? m_context->getSubject() : nullptr; }

void pgmEffectPlace::schedule()
{
    pgmEffect::schedule();
    const auto* definition = static_cast<const pliEffectPlace*>(m_definition);
    // Turns frames into seconds. This has to come before onStart, which divides by the time left.
    if (definition)
        m_timeLeft = float(definition->goalDuration) * kFrameTime;
}

void pgmEffectPlace::onStart()
{
    pgmEffect::onStart();
    const auto* definition = static_cast<const pliEffectPlace*>(m_definition);
    gcoGameActor* placed = subject();
    gcoGameActor* owner = m_context ? m_context->getOwner() : nullptr;
    gcoGameActor* other = placed == owner ? (m_context ? m_context->getTargetActor() : nullptr) : owner;
    // Without an actor to measure from, the phase stays at none, so update does not step and a
    // stop request goes straight to the base.
    if (!definition || !placed || !other)
        return;
    m_phase = kPhasePlacing;
    // The spot and the direction are given in the other's frame: x to its
    // right, y ahead, z up.
    const CommonCore::zdVec3 forward = placeFacingOf(other);
    CommonCore::zdVec3 right;
    CommonCore::zdVec3 up;
    pgmMakeBasisFromDirection(forward, right, up);
    const CommonCore::zdVec3 position = placeVector(definition->position);
    const CommonCore::zdVec3 direction = placeVector(definition->direction);
    // With position (0, 100, 0) the goal lies 100 units ahead of the other actor. It is not
    // computed again, so it does not follow an actor that moves on during the glide.
    m_goalPosition = other->getPosition() + right * position.x + forward * position.y + up * position.z;
    m_goalDirection = right * direction.x + forward * direction.y + up * direction.z;
    // A distance of 120 units with 0.5 seconds left gives 240 units per second. Without time left
    // the velocity is zero, which avoids the division.
    m_velocity =
        m_timeLeft > 0.0f ? (m_goalPosition - placed->getPosition()) * (1.0f / m_timeLeft) : CommonCore::zdVec3();
    m_angularVelocity = CommonCore::zdVec3();
    // A direction of almost no length cannot be normalized and means that the subject keeps its
    // rotation.
    if (direction.length() > 0.001f && m_timeLeft > 0.0f)
    {
        const CommonCore::zdYawPitch own = CommonCore::directionToYawPitch(placeFacingOf(placed).normalized());
        const CommonCore::zdYawPitch goal = CommonCore::directionToYawPitch(m_goalDirection.normalized());
        const CommonCore::zdYawPitch turn = goal.delta(own);
        // Pitch goes into x and yaw into z, spread over the same time as the glide so that both
        // end together.
        m_angularVelocity = {turn.getPitch() / m_timeLeft, 0.0f, turn.getYaw() / m_timeLeft};
    }
    if (definition->disableCollision)
    {
        if (pgmGCoMovementController* movement = pgmGetMovementController(placed))
            movement->setCollisionEnabled(false);
        if (pgmCharacterState* state = pgmGetCharacterState(placed))
        {
            // The handle is kept so that onStop can remove this very entry; the flag tells it that
            // there is one.
            m_gravity = state->pushStateValue(pliECharacterStateType_ALLOW_GRAVITY, 1);
            m_gravityPushed = true;
        }
    }
    // A negative start timer means that the start came late: at -0.05, the first 0.05 seconds of
    // the glide are made up at once.
    if (m_startTimer < 0.0f)
        step(-m_startTimer);
}

void pgmEffectPlace::step(float seconds)
{
    gcoGameActor* placed = subject();
    if (m_timeLeft < 0.0f || !placed)
        return;
    // The last step is cut to the time left: with 0.02 seconds to go, a frame of 0.033 moves for
    // 0.02 only, so the goal is not overshot. Once the time left is exactly 0, further steps set a
    // zero displacement.
    const float t = seconds < m_timeLeft ? seconds : m_timeLeft;
    m_timeLeft -= t;
    if (pgmGCoMovementController* movement = pgmGetMovementController(placed))
        movement->setDisplacement(m_velocity * t);
    placed->setRotation(placed->getRotation() + m_angularVelocity * t);
}

void pgmEffectPlace::update(const gcoFrameData* frame)
{
    pgmEffect::update(frame);
    if (m_state == kStarted && m_phase != kPhaseNone)
        step(scaledFrameTime(frame));
}

bool pgmEffectPlace::requestStop(int32_t kind)
{
    gcoGameActor* placed = subject();
    if (m_phase == kPhasePlacing && m_state == kStarted && placed)
    {
        // A third of a second to come down onto where the body stands.
        m_phase = kPhaseSettling;
        // From here the effect has an end of its own, timed to match the settling glide.
        m_endTimer = kSettleTime;
        m_hasEnd = true;
        m_timeLeft = kSettleTime;
        const pgmGCoMovementController* movement = pgmGetMovementController(placed);
        m_goalPosition = movement ? movement->getBodyPosition() : placed->getPosition();
        m_velocity = (m_goalPosition - placed->getPosition()) * (1.0f / kSettleTime);
        m_angularVelocity = CommonCore::zdVec3();
        // False tells the caller that the effect has not stopped yet.
        return false;
    }
    if (m_phase == kPhaseSettling && m_timeLeft > 0.0f)
        return false;
    return pgmEffect::requestStop(kind);
}

// Reports finished as soon as settling begins, although the body is still being moved until the
// time runs out.
bool pgmEffectPlace::isFinished() const { return m_phase == kPhaseSettling || pgmEffect::isFinished(); }

void pgmEffectPlace::onStop()
{
    // Covers the rest of the way in one step, so an early stop still sends the subject to the
    // goal. It must come before the base stop and while the velocities still hold.
    if (m_timeLeft > 0.0f)
        step(m_timeLeft);
    gcoGameActor* placed = subject();
    if (m_phase != kPhaseNone)
        if (pgmGCoMovementController* movement = pgmGetMovementController(placed))
            movement->setCollisionEnabled(true);
    if (m_gravityPushed)
    {
        if (pgmCharacterState* state = pgmGetCharacterState(placed))
            state->removeStateValue(pliECharacterStateType_ALLOW_GRAVITY, m_gravity);
        m_gravityPushed = false;
    }
    pgmEffect::onStop();
}

bool pgmEffectPlace::drawDebugDetails(const float* transform, uint32_t* debugFlags)
{
    pgmEffect::drawDebugDetails(transform, debugFlags);
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw || m_phase == kPhaseNone)
        return false;
    const float size[3] = {10.0f, 10.0f, 10.0f};
    const float goal[3] = {m_goalPosition.x, m_goalPosition.y, m_goalPosition.z};
    // The goal direction is not normalized here, so the arrow is 50 units long only for a
    // direction of length 1.
    const float arrow[3] = {m_goalDirection.x * 50.0f, m_goalDirection.y * 50.0f, m_goalDirection.z * 50.0f};
    draw->drawBox(goal, size, 200, 0, 150, 255, 0);
    draw->drawArrow(goal, arrow, 10.0f, 150, 0, 200, 255, 0);
    return true;
}

void pgmEffectPlace::getDebugText(CommonCore::zdString& out) const
{
    char text[160];
    std::snprintf(text, sizeof(text), "PLACE : pos = %0.3f %0.3f %0.3f    dir = %0.3f %0.3f %0.3f",
                  double(m_goalPosition.x), double(m_goalPosition.y), double(m_goalPosition.z),
                  double(m_goalDirection.x), double(m_goalDirection.y), double(m_goalDirection.z));
    out = text;
}
} // namespace ZendelGame
