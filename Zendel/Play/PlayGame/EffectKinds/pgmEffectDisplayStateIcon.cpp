/*
 * Pairs one addStateIcon at the start with one removeStateIcon at the stop on the subject's
 * character state. m_shown links the two, so the count of holders goes down only for a display
 * this effect added. Nothing here asks for a stop, so the icon lasts as long as the effect is kept
 * running.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectDisplayStateIcon.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectDisplayStateIcon.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectDisplayStateIcon::s_classDefinition;

const char* pgmEffectDisplayStateIcon::getRegisteredName() { return "EffectDisplayStateIcon"; }

gcoGameObject* pgmEffectDisplayStateIcon::create()
{
    return CommonCore::create<pgmEffectDisplayStateIcon>("PlayGame\\pgmEffectDisplayStateIcon.cpp", __LINE__);
}

// The call runs while the program's statics are built, and the bool is there to carry it.
// s_classDefinition has to stay defined above, as statics of one source file are built in order.
[[maybe_unused]] static const bool s_effectDisplayStateIconRegistered =
    pgmEffectDisplayStateIcon::s_classDefinition.initWithFactory(
        &pgmEffect::s_classDefinition, sizeof(pgmEffectDisplayStateIcon), &pgmEffectDisplayStateIcon::getRegisteredName,
        &pgmEffectDisplayStateIcon::create);

// Null when there is no context or the subject is not a character; both hooks then do nothing
// beyond the base.
static pgmCharacterState* stateIconHolder(const pgmEffectInstanceContext* context)
{
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(context ? context->getSubject() : nullptr);
    return character ? character->getCharacterState() : nullptr;
}

void pgmEffectDisplayStateIcon::onStart()
{
    pgmEffect::onStart();
    const auto* definition = static_cast<const pliEffectDisplayStateIcon*>(m_definition);
    pgmCharacterState* state = stateIconHolder(m_context);
    // A second start without a stop between adds nothing, so one removal is enough.
    if (!definition || !state || m_shown)
        return;
    state->addStateIcon(definition->icon);
    m_shown = true;
}

void pgmEffectDisplayStateIcon::onStop()
{
    pgmEffect::onStop();
    const auto* definition = static_cast<const pliEffectDisplayStateIcon*>(m_definition);
    pgmCharacterState* state = stateIconHolder(m_context);
    // A start that found no character state left m_shown false, and removing here would take away
    // another effect's display.
    if (!m_shown || !definition || !state)
        return;
    state->removeStateIcon(definition->icon);
    m_shown = false;
}

void pgmEffectDisplayStateIcon::getDebugText(CommonCore::zdString& out) const { out = "DisplayStateIcon"; }
} // namespace ZendelGame
