/*
 * Copies the definition's active flag to the subject's ragdoll switch once, at the start, and then
 * asks for its own stop. The subject comes from the instance context and must be a character; for
 * another actor, or without a definition, no switch is made. There is no onStop() here, so the
 * ragdoll keeps the state it was given.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectRagdoll.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectRagdoll.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectRagdoll::s_classDefinition;

const char* pgmEffectRagdoll::getRegisteredName() { return "EffectRagdoll"; }

gcoGameObject* pgmEffectRagdoll::create()
{
    return CommonCore::create<pgmEffectRagdoll>("PlayGame\\pgmEffectRagdoll.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectRagdollRegistered = pgmEffectRagdoll::s_classDefinition.initWithFactory(
    &pgmEffect::s_classDefinition, sizeof(pgmEffectRagdoll), &pgmEffectRagdoll::getRegisteredName,
    &pgmEffectRagdoll::create);

bool pgmEffectRagdoll::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    // Added with |= after the base's binding, so flags that are already set stay. It is set even
    // when the binding fails.
    m_flags |= kFlagStopSelf;
    return bound;
}

void pgmEffectRagdoll::onStart()
{
    pgmEffect::onStart();
    const auto* definition = static_cast<const pliEffectRagdoll*>(m_definition);
    if (pgmGAcCharacter* character = pgmGAcCharacter::fromActor(m_context ? m_context->getSubject() : nullptr))
        if (definition)
            character->setRagdollEnabled(bool(definition->active));
    // Requested whether or not a character was found, so the effect doesn't linger on an
    // unsuitable subject.
    requestStop(kStopOwnDuration);
}

void pgmEffectRagdoll::getDebugText(CommonCore::zdString& out) const
{
    const auto* definition = static_cast<const pliEffectRagdoll*>(m_definition);
    out = definition && definition->active ? "RAGDOLL : true" : "RAGDOLL : false";
}
} // namespace ZendelGame
