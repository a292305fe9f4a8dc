/*
 * Turns the cost of the running skill into one payment or a stream of shares adding up to 1.
 * onStart chooses the mode through m_rate: above 0, update pays over time; 0 means onStart already
 * paid everything; the -1 from bindDefinition means no payment was begun. m_paid holds the
 * fraction already paid and ends the stream at 1.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectPay.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectPay.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectPay::s_classDefinition;

const char* pgmEffectPay::getRegisteredName() { return "EffectPay"; }

gcoGameObject* pgmEffectPay::create()
{
    return CommonCore::create<pgmEffectPay>("PlayGame\\pgmEffectPay.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectPayRegistered = pgmEffectPay::s_classDefinition.initWithFactory(
    &pgmEffect::s_classDefinition, sizeof(pgmEffectPay), &pgmEffectPay::getRegisteredName, &pgmEffectPay::create);

bool pgmEffectPay::bindDefinition(const pliEffect* definition)
{
    m_rate = -1.0f;
    return pgmEffect::bindDefinition(definition);
}

void pgmEffectPay::pay(float fraction)
{
    pgmGAcCharacter* subject = pgmGAcCharacter::fromActor(m_context ? m_context->getSubject() : nullptr);
    if (pgmGCoSkillController* skills = subject ? subject->getSkillController() : nullptr)
        skills->payCurrentSkillCost(fraction);
}

void pgmEffectPay::onStart()
{
    pgmEffect::onStart();
    pgmGAcCharacter* subject = pgmGAcCharacter::fromActor(m_context ? m_context->getSubject() : nullptr);
    // Without a skill controller the rate stays at -1, so update does not pay later either.
    if (!m_definition || !subject || !subject->getSkillController())
        return;
    const float frames = m_definition->duration;
    if (frames > 0.0f)
    {
        // Durations count frames at 30 per second: 60 frames last 2 seconds, a rate of 0.5.
        m_rate = 1.0f / (frames / 30.0f);
        m_paid = 0.0f;
        return;
    }
    m_rate = 0.0f;
    pay(1.0f);
    m_paid = 1.0f;
}

void pgmEffectPay::update(const gcoFrameData* frame)
{
    pgmEffect::update(frame);
    if (m_rate <= 0.0f || m_paid >= 1.0f)
        return;
    const float share = m_rate * scaledFrameTime(frame);
    if (m_paid + share >= 1.0f)
    {
        // With 0.99 paid and a share of 0.02, only 0.01 is paid, so rounding cannot overcharge.
        pay(1.0f - m_paid);
        m_paid = 1.0f;
        requestStop(kStopOwnDuration);
        return;
    }
    pay(share);
    m_paid += share;
}

void pgmEffectPay::getDebugText(CommonCore::zdString& out) const { out = "Pay"; }
} // namespace ZendelGame
