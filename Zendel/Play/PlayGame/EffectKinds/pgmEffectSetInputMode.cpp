/*
 * Hands the definition's input mode to the subject character as its control suspension, once, at
 * the start, and then asks for its own stop. The value is passed on unchanged and no earlier mode
 * is remembered. As there is no onStop(), the mode stays until something else sets it, for
 * instance another such effect with NORMAL.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectSetInputMode.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectSetInputMode.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectSetInputMode::s_classDefinition;

const char* pgmEffectSetInputMode::getRegisteredName() { return "EffectSetInputMode"; }

gcoGameObject* pgmEffectSetInputMode::create()
{
    return CommonCore::create<pgmEffectSetInputMode>("PlayGame\\pgmEffectSetInputMode.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectSetInputModeRegistered =
    pgmEffectSetInputMode::s_classDefinition.initWithFactory(
        &pgmEffect::s_classDefinition, sizeof(pgmEffectSetInputMode), &pgmEffectSetInputMode::getRegisteredName,
        &pgmEffectSetInputMode::create);

bool pgmEffectSetInputMode::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    // Set after the base's binding and regardless of its result; the other flags are kept.
    m_flags |= kFlagStopSelf;
    return bound;
}

void pgmEffectSetInputMode::onStart()
{
    pgmEffect::onStart();
    const auto* definition = static_cast<const pliEffectSetInputMode*>(m_definition);
    // fromActor() narrows the subject to a character; for other actors the mode is not applied and
    // the effect just stops.
    if (pgmGAcCharacter* subject = pgmGAcCharacter::fromActor(m_context ? m_context->getSubject() : nullptr))
        if (definition)
            subject->setControlSuspension(definition->value);
    requestStop(kStopOwnDuration);
}

void pgmEffectSetInputMode::getDebugText(CommonCore::zdString& out) const
{
    const auto* definition = static_cast<const pliEffectSetInputMode*>(m_definition);
    const int32_t mode = definition ? int32_t(definition->value) : -1;
    // Names just two modes; another value is shown as UNKNOWN, so a new mode needs its own case
    // here.
    const char* name = mode == pliLibEInputMode_NORMAL     ? "NORMAL"
                       : mode == pliLibEInputMode_NO_INPUT ? "NO_INPUT"
                                                           : "UNKNOWN";
    char text[64];
    std::snprintf(text, sizeof(text), "SetInputMode: %s", name);
    out = text;
}
} // namespace ZendelGame
