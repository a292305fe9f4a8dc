/*
 * Turns a distance into a speed and a yaw when the effect is scheduled, then feeds the subject's
 * movement controller on each running frame. The yaw is not worked out again in update, so the
 * push keeps its line even if the owner moves. A speed of zero means there is no push.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectMove.h"

#include "Common/CommonCore/zdAngles.h"
#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectMove.h"

#include <cmath>

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectMove::s_classDefinition;

const char* pgmEffectMove::getRegisteredName() { return "EffectMove"; }

gcoGameObject* pgmEffectMove::create()
{
    return CommonCore::create<pgmEffectMove>("PlayGame\\pgmEffectMove.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectMoveRegistered = pgmEffectMove::s_classDefinition.initWithFactory(
    &pgmEffect::s_classDefinition, sizeof(pgmEffectMove), &pgmEffectMove::getRegisteredName, &pgmEffectMove::create);

void pgmEffectMove::schedule()
{
    pgmEffect::schedule();
    m_speed = 0.0f;
    m_yaw = 0.0f;
    const auto* definition = static_cast<const pliEffectMove*>(m_definition);
    const gcoGameActor* subject = m_context ? m_context->getSubject() : nullptr;
    const gcoGameActor* owner = m_context ? m_context->getOwner() : nullptr;
    if (!definition || !subject || !owner)
        return;
    const float duration = m_hasEnd ? m_endTimer - m_startTimer : 0.0f;
    // With an end, a distance of 300 over 1.5 seconds gives a speed of 200. Without one, or with a
    // zero duration, the speed is 300 per second.
    m_speed = duration > 0.0f ? float(definition->distance) / duration : float(definition->distance);
    // Toward the owner; on itself (or on one spot) along its own facing.
    if (subject == owner || !pgmComputeYaw(m_yaw, subject->getPosition(), owner->getPosition()))
        m_yaw = CommonCore::yawOfDirection(subject->getAxisX().normalized());
}

bool pgmEffectMove::requestStop(int32_t kind)
{
    const bool accepted = pgmEffect::requestStop(kind);
    // The push ends with the request itself, even if the base does not accept the stop.
    m_speed = 0.0f;
    m_yaw = 0.0f;
    return accepted;
}

void pgmEffectMove::update(const gcoFrameData* frame)
{
    pgmEffect::update(frame);
    if (m_state != kStarted || m_speed == 0.0f)
        return;
    pgmGCoMovementController* movement = pgmGetMovementController(m_context ? m_context->getSubject() : nullptr);
    if (!movement)
        return;
    // At speed 200 a step of 0.05 seconds adds 10 units. A negative speed reverses both
    // components, and height is left alone.
    const float distance = m_speed * scaledFrameTime(frame);
    movement->addDisplacement({std::cos(m_yaw) * distance, std::sin(m_yaw) * distance, 0.0f});
}
} // namespace ZendelGame
