/*
 * Reports a pair of characters to the fight manager. onStart takes the subject as one side and
 * works out the other from the context, then requests its own stop even when either side or the
 * manager is missing.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectAlert.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectAlert::s_classDefinition;

const char* pgmEffectAlert::getRegisteredName() { return "EffectAlert"; }

gcoGameObject* pgmEffectAlert::create()
{
    return CommonCore::create<pgmEffectAlert>("PlayGame\\pgmEffectAlert.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectAlertRegistered = pgmEffectAlert::s_classDefinition.initWithFactory(
    &pgmEffect::s_classDefinition, sizeof(pgmEffectAlert), &pgmEffectAlert::getRegisteredName, &pgmEffectAlert::create);

bool pgmEffectAlert::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    // Lets the stop requested in onStart be the one that ends the effect.
    m_flags |= kFlagStopSelf;
    return bound;
}

void pgmEffectAlert::onStart()
{
    pgmEffect::onStart();
    gcoGameActor* subject = m_context ? m_context->getSubject() : nullptr;
    gcoGameActor* owner = m_context ? m_context->getOwner() : nullptr;
    // Picks the one who is not the subject. If A launches at B, the effect on B finds A, the
    // owner; on A itself it finds B, the target.
    gcoGameActor* other = subject == owner ? (m_context ? m_context->getTargetActor() : nullptr) : owner;
    // Without a launch target, an effect on its own owner has no other side and does nothing.
    if (subject && other)
        if (pgmFightManager* fights = pgmFightManager::getInstance())
            fights->areOpponents(subject, other);
    requestStop(kStopOwnDuration);
}

void pgmEffectAlert::getDebugText(CommonCore::zdString& out) const { out = "ALERT"; }
} // namespace ZendelGame
