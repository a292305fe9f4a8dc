/*
 * Rotates the subject at a constant angular velocity until the time set by schedule is used up.
 * onStart picks the other character, builds the goal direction from it and derives the velocity
 * from the time left, so schedule has to come first. update and onStop both turn through step,
 * which never spends more than the time left. The goal is fixed at the start and does not follow
 * the other character afterwards.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectOrientation.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdYawPitch.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectOrientation.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectOrientation::s_classDefinition;

const char* pgmEffectOrientation::getRegisteredName() { return "EffectOrientation"; }

gcoGameObject* pgmEffectOrientation::create()
{
    return CommonCore::create<pgmEffectOrientation>("PlayGame\\pgmEffectOrientation.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectOrientationRegistered =
    pgmEffectOrientation::s_classDefinition.initWithFactory(&pgmEffect::s_classDefinition, sizeof(pgmEffectOrientation),
                                                            &pgmEffectOrientation::getRegisteredName,
                                                            &pgmEffectOrientation::create);

namespace
{
CommonCore::zdVec3 orientationFacingOf(const gcoGameActor* actor)
{
    // The movement controller's facing is preferred, and an actor without one gives its own x
    // axis. The actor must not be null, because the fallback dereferences it.
    if (const pgmGCoMovementController* movement = pgmGetMovementController(actor))
        return movement->getState().getFacingEntry(3);
    return actor->getAxisX();
}
} // namespace

gcoGameActor* pgmEffectOrientation::subject() const { return m_context ? m_context->getSubject() : nullptr; }

void pgmEffectOrientation::schedule()
{
    pgmEffect::schedule();
    if (const auto* definition = static_cast<const pliEffectOrientation*>(m_definition))
        m_timeLeft = float(definition->goalDuration) * kFrameTime;
}

void pgmEffectOrientation::onStart()
{
    pgmEffect::onStart();
    const auto* definition = static_cast<const pliEffectOrientation*>(m_definition);
    gcoGameActor* turned = subject();
    gcoGameActor* owner = m_context ? m_context->getOwner() : nullptr;
    // A subject that is itself the owner turns relative to the launch target. Without another
    // character m_turning stays unset, and step does nothing.
    gcoGameActor* other = turned == owner ? (m_context ? m_context->getTargetActor() : nullptr) : owner;
    if (!definition || !turned || !other)
        return;
    m_turning = true;
    const CommonCore::zdVec3 forward = definition->targetOrientRef
                                           ? orientationFacingOf(other)
                                           : (other->getPosition() - turned->getPosition()).normalized();
    CommonCore::zdVec3 right;
    CommonCore::zdVec3 up;
    pgmMakeBasisFromDirection(forward, right, up);
    const CommonCore::zdLibVector3& direction = definition->direction;
    // In the definition's direction x runs along right, y along forward and z along up. So (0, 1,
    // 0) gives forward itself, and (0, -1, 0) turns the subject away.
    m_goalDirection = right * direction.x + forward * direction.y + up * direction.z;
    m_angularVelocity = CommonCore::zdVec3();
    const CommonCore::zdVec3 local{direction.x, direction.y, direction.z};
    // A direction close to zero has no angles to turn to, and the time left is a divisor below. In
    // either case the velocity stays zero.
    if (local.length() > 0.001f && m_timeLeft > 0.0f)
    {
        const CommonCore::zdYawPitch own = CommonCore::directionToYawPitch(orientationFacingOf(turned).normalized());
        const CommonCore::zdYawPitch goal = CommonCore::directionToYawPitch(m_goalDirection.normalized());
        const CommonCore::zdYawPitch turn = goal.delta(own);
        // The turn is spread evenly over the time left: a yaw difference of 1.2 with 0.4 seconds
        // left gives 3.0 per second. Pitch goes to x and yaw to z; y stays zero.
        m_angularVelocity = {turn.getPitch() / m_timeLeft, 0.0f, turn.getYaw() / m_timeLeft};
    }
    // A negative start timer means the start came late, so the turn makes up for that time at
    // once.
    if (m_startTimer < 0.0f)
        step(-m_startTimer);
}

void pgmEffectOrientation::step(float seconds)
{
    gcoGameActor* turned = subject();
    if (!m_turning || m_timeLeft < 0.0f || !turned)
        return;
    // Cutting the step to the time left prevents overshoot. With 0.4 seconds left, two steps of
    // 0.3 turn for 0.3 and then 0.1 seconds, which adds up to exactly the planned angle.
    const float t = seconds < m_timeLeft ? seconds : m_timeLeft;
    m_timeLeft -= t;
    turned->setRotation(turned->getRotation() + m_angularVelocity * t);
}

void pgmEffectOrientation::update(const gcoFrameData* frame)
{
    pgmEffect::update(frame);
    if (m_state == kStarted)
        step(scaledFrameTime(frame));
}

void pgmEffectOrientation::onStop()
{
    // An early stop spends the remaining time in one step, so the subject still ends at the full
    // turn.
    if (m_timeLeft > 0.0f)
        step(m_timeLeft);
    if (pgmGCoMovementController* movement = pgmGetMovementController(subject()))
        movement->setCollisionEnabled(true);
    pgmEffect::onStop();
}

bool pgmEffectOrientation::drawDebugDetails(const float* transform, uint32_t* debugFlags)
{
    pgmEffect::drawDebugDetails(transform, debugFlags);
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    const gcoGameActor* turned = subject();
    if (!draw || !turned || !m_turning)
        return false;
    const CommonCore::zdVec3 at = turned->getPosition();
    const float from[3] = {at.x, at.y, at.z};
    // The arrow is given as an offset from the subject, 50 units long for a goal direction of
    // length one.
    const float arrow[3] = {m_goalDirection.x * 50.0f, m_goalDirection.y * 50.0f, m_goalDirection.z * 50.0f};
    draw->drawArrow(from, arrow, 10.0f, 150, 0, 200, 255, 0);
    return true;
}

void pgmEffectOrientation::getDebugText(CommonCore::zdString& out) const
{
    char text[96];
    std::snprintf(text, sizeof(text), "ORIENTATION : dir = %0.3f %0.3f %0.3f", double(m_goalDirection.x),
                  double(m_goalDirection.y), double(m_goalDirection.z));
    out = text;
}
} // namespace ZendelGame
