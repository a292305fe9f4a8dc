/*
 * Holds one value on the subject's look-at state between start and stop. onStart pushes the value
 * and keeps the handle it gets back, and onStop uses that handle to withdraw it. A flag records
 * whether a push took place, since a start without a definition or a character state pushes
 * nothing.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectLookAt.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectLookAt.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectLookAt::s_classDefinition;

const char* pgmEffectLookAt::getRegisteredName() { return "EffectLookAt"; }

gcoGameObject* pgmEffectLookAt::create()
{
    return CommonCore::create<pgmEffectLookAt>("PlayGame\\pgmEffectLookAt.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectLookAtRegistered =
    pgmEffectLookAt::s_classDefinition.initWithFactory(&pgmEffect::s_classDefinition, sizeof(pgmEffectLookAt),
                                                       &pgmEffectLookAt::getRegisteredName, &pgmEffectLookAt::create);

bool pgmEffectLookAt::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    m_flags |= kFlagEndUnstartedSilently;
    return bound;
}

void pgmEffectLookAt::onStart()
{
    pgmEffect::onStart();
    const auto* definition = static_cast<const pliEffectLookAt*>(m_definition);
    pgmCharacterState* state = pgmGetCharacterState(m_context ? m_context->getSubject() : nullptr);
    if (!definition || !state)
        return;
    // The value is inverted: an active definition pushes 0, an inactive one 1.
    m_pushed = state->pushStateValue(pliECharacterStateType_ALLOW_LOOK_AT, definition->active ? 0 : 1);
    m_hasPushed = true;
}

void pgmEffectLookAt::onStop()
{
    if (m_hasPushed)
    {
        // The character state is looked up again because onStart keeps only the handle. If the
        // state is gone there is nothing to withdraw from, and the flag is cleared all the same.
        if (pgmCharacterState* state = pgmGetCharacterState(m_context ? m_context->getSubject() : nullptr))
            state->removeStateValue(pliECharacterStateType_ALLOW_LOOK_AT, m_pushed);
        m_hasPushed = false;
    }
    pgmEffect::onStop();
}
} // namespace ZendelGame
