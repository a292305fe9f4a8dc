/*
 * Queues a short text on the character state of the effect's subject. onStart fills a quick info
 * record from the definition and hands it to the state, which must exist and not be dead. The
 * effect then requests its own stop, so how long the text stays is not tied to this effect's life.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectAddCharacterQuickInfo.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Characters/pgmCharacterQuickInfo.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAddCharacterQuickInfo.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectAddCharacterQuickInfo::s_classDefinition;

const char* pgmEffectAddCharacterQuickInfo::getRegisteredName() { return "EffectAddCharacterQuickInfo"; }

gcoGameObject* pgmEffectAddCharacterQuickInfo::create()
{
    return CommonCore::create<pgmEffectAddCharacterQuickInfo>("PlayGame\\pgmEffectAddCharacterQuickInfo.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectAddCharacterQuickInfoRegistered =
    pgmEffectAddCharacterQuickInfo::s_classDefinition.initWithFactory(
        &pgmEffect::s_classDefinition, sizeof(pgmEffectAddCharacterQuickInfo),
        &pgmEffectAddCharacterQuickInfo::getRegisteredName, &pgmEffectAddCharacterQuickInfo::create);

bool pgmEffectAddCharacterQuickInfo::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    // Set whatever the base answered; onStart relies on it by asking for the effect's own kind of
    // stop.
    m_flags |= kFlagStopSelf;
    return bound;
}

void pgmEffectAddCharacterQuickInfo::onStart()
{
    pgmEffect::onStart();
    const auto* definition = static_cast<const pliEffectAddCharacterQuickInfo*>(m_definition);
    // A subject that is not a character gives null here, and the effect then ends without showing
    // anything.
    pgmGAcCharacter* subject = pgmGAcCharacter::fromActor(m_context ? m_context->getSubject() : nullptr);
    pgmCharacterState* state = subject ? subject->getCharacterState() : nullptr;
    if (definition && state && !state->isDead())
    {
        pgmCharacterQuickInfo info;
        info.kind = 0;
        // A missing public name becomes an empty text, so the record is still added with its
        // infoType.
        info.text = definition->publicName.get() ? definition->publicName.get() : "";
        info.infoType = definition->infoType;
        info.amount = -1.0f;
        state->addQuickInfo(info);
    }
    // Outside the test, so a dead subject or a missing state does not leave the effect running.
    requestStop(kStopOwnDuration);
}

void pgmEffectAddCharacterQuickInfo::getDebugText(CommonCore::zdString& out) const
{
    const auto* definition = static_cast<const pliEffectAddCharacterQuickInfo*>(m_definition);
    // The same fallback as in onStart keeps a null pointer away from the format's string argument.
    const char* name = definition && definition->publicName.get() ? definition->publicName.get() : "";
    char text[256];
    std::snprintf(text, sizeof(text), "ADD CHARACTER QUICK INFO : %s", name);
    out = text;
}
} // namespace ZendelGame
