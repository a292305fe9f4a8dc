/*
 * Passes the context's subject to the effect manager's despawn queue and then asks for its own
 * stop. Nothing is destroyed inside onStart.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectDestroyGameActor.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectDestroyGameActor::s_classDefinition;

const char* pgmEffectDestroyGameActor::getRegisteredName() { return "EffectDestroyGameActor"; }

gcoGameObject* pgmEffectDestroyGameActor::create()
{
    return CommonCore::create<pgmEffectDestroyGameActor>("PlayGame\\pgmEffectDestroyGameActor.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectDestroyGameActorRegistered =
    pgmEffectDestroyGameActor::s_classDefinition.initWithFactory(
        &pgmEffect::s_classDefinition, sizeof(pgmEffectDestroyGameActor), &pgmEffectDestroyGameActor::getRegisteredName,
        &pgmEffectDestroyGameActor::create);

bool pgmEffectDestroyGameActor::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    // Joined to the flags left by the base, whatever result the base returns.
    m_flags |= kFlagStopSelf;
    return bound;
}

void pgmEffectDestroyGameActor::onStart()
{
    pgmEffect::onStart();
    gcoGameActor* subject = m_context ? m_context->getSubject() : nullptr;
    pgmEffectManager* manager = pgmEffectManager::getInstanceDirect();
    // Queued because this effect is itself running for the subject: the subject must outlast this
    // call and the stop request below.
    if (subject && manager)
        manager->queueDespawn(subject);
    // Also reached without a subject or a manager, when nothing was queued.
    requestStop(kStopOwnDuration);
}
} // namespace ZendelGame
