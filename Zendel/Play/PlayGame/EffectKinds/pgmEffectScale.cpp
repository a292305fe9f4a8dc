/*
 * Moves the subject's scale to a goal at a constant rate. schedule() turns the duration from
 * frames into seconds, onStart() picks the goal and works out the rate, and update() passes frame
 * times to step(), which uses up m_timeLeft. onStop() covers what is left in a single step.
 * m_scaling stays false until a rate exists, so step() does nothing before that.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectScale.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectScale.h"
#include "Play/PlayLibrary/Bodies/pliModel.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectScale::s_classDefinition;

const char* pgmEffectScale::getRegisteredName() { return "EffectScale"; }

gcoGameObject* pgmEffectScale::create()
{
    return CommonCore::create<pgmEffectScale>("PlayGame\\pgmEffectScale.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectScaleRegistered = pgmEffectScale::s_classDefinition.initWithFactory(
    &pgmEffect::s_classDefinition, sizeof(pgmEffectScale), &pgmEffectScale::getRegisteredName, &pgmEffectScale::create);

void pgmEffectScale::schedule()
{
    pgmEffect::schedule();
    if (const auto* definition = static_cast<const pliEffectScale*>(m_definition))
        m_timeLeft = float(definition->goalDuration) * kFrameTime;
}

void pgmEffectScale::onStart()
{
    pgmEffect::onStart();
    const auto* definition = static_cast<const pliEffectScale*>(m_definition);
    gcoGameActor* subject = m_context ? m_context->getSubject() : nullptr;
    if (!definition || !subject)
        return;
    CommonCore::zdVec3 goal{definition->scale.x, definition->scale.y, definition->scale.z};
    if (definition->restore)
    {
        // Back to the model's own scale: only a character has one.
        const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(subject);
        const pliCharacter* element = character ? character->getCharacterElement() : nullptr;
        if (!element)
            return;
        const CommonCore::zdLibVector3& own = element->model.get()->scale;
        goal = {own.x, own.y, own.z};
    }
    // Handled apart because there is no time to divide by. m_scaling stays false, so later steps
    // leave the scale alone.
    if (float(definition->goalDuration) == 0.0f)
    {
        subject->setScale(goal);
        requestStop(kStopContainerEnd);
        return;
    }
    m_scaling = true;
    // Scale change per second: from 1 to 2 with 0.5 s left the rate is 2, so a step of 0.1 s adds
    // 0.2.
    m_rate = m_timeLeft > 0.0f ? (goal - subject->getScale()) * (1.0f / m_timeLeft) : CommonCore::zdVec3();
    // A start timer already below zero becomes a first step: -0.02 moves the scale on by 0.02 s.
    if (m_startTimer < 0.0f)
        step(-m_startTimer);
}

void pgmEffectScale::step(float seconds)
{
    gcoGameActor* subject = m_context ? m_context->getSubject() : nullptr;
    if (!m_scaling || m_timeLeft < 0.0f || !subject)
        return;
    // Capped at the time left so that the last step doesn't pass the goal: with 0.01 s left, a
    // frame of 0.03 s counts as 0.01.
    const float t = seconds < m_timeLeft ? seconds : m_timeLeft;
    m_timeLeft -= t;
    subject->setScale(subject->getScale() + m_rate * t);
}

void pgmEffectScale::update(const gcoFrameData* frame)
{
    pgmEffect::update(frame);
    if (m_state == kStarted)
        step(scaledFrameTime(frame));
}

void pgmEffectScale::onStop()
{
    // An effect stopped early still makes its whole change.
    if (m_timeLeft > 0.0f)
        step(m_timeLeft);
    pgmEffect::onStop();
}
} // namespace ZendelGame
