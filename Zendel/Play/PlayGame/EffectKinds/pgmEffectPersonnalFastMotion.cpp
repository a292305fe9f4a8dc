/*
 * Writes the definition's value into the subject's character state at the start and 1 at the stop.
 * Nothing is remembered between the two: the state is looked up again through the context each
 * time, and a subject without one is passed over.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectPersonnalFastMotion.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectPersonnalFastMotion.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectPersonnalFastMotion::s_classDefinition;

const char* pgmEffectPersonnalFastMotion::getRegisteredName() { return "EffectPersonnalFastMotion"; }

gcoGameObject* pgmEffectPersonnalFastMotion::create()
{
    return CommonCore::create<pgmEffectPersonnalFastMotion>("PlayGame\\pgmEffectPersonnalFastMotion.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectPersonnalFastMotionRegistered =
    pgmEffectPersonnalFastMotion::s_classDefinition.initWithFactory(
        &pgmEffect::s_classDefinition, sizeof(pgmEffectPersonnalFastMotion),
        &pgmEffectPersonnalFastMotion::getRegisteredName, &pgmEffectPersonnalFastMotion::create);

bool pgmEffectPersonnalFastMotion::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    // Added after the base bind, on top of the flags it leaves, and also when that bind fails.
    m_flags |= kFlagEndUnstartedSilently;
    return bound;
}

void pgmEffectPersonnalFastMotion::onStart()
{
    pgmEffect::onStart();
    const auto* definition = static_cast<const pliEffectPersonnalFastMotion*>(m_definition);
    // A value of 0 or less leaves the current factor alone at the start, while onStop still writes
    // 1.
    if (definition && float(definition->value) > 0.0f)
        if (pgmCharacterState* state = pgmGetCharacterState(m_context ? m_context->getSubject() : nullptr))
            state->setFastMotion(float(definition->value));
}

void pgmEffectPersonnalFastMotion::onStop()
{
    // Done before the base stop, while the context is still the one the effect ran with.
    if (pgmCharacterState* state = pgmGetCharacterState(m_context ? m_context->getSubject() : nullptr))
        state->setFastMotion(1.0f);
    pgmEffect::onStop();
}
} // namespace ZendelGame
