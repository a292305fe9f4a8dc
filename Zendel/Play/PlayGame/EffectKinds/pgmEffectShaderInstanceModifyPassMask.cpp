/*
 * Switches one shader pass, named by the definition, on or off for the subject's model when the
 * effect starts. The path runs from the context's subject to its character and on to that
 * character's graphic controller, which takes the pass name and the new state. The effect then
 * requests its own stop, and with no stop hook here the pass keeps its new state. To undo it,
 * another call to setPassMask with the opposite state is needed.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectShaderInstanceModifyPassMask.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Characters/pgmGCoGraphicController.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectShaderInstanceModifyPassMask.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectShaderInstanceModifyPassMask::s_classDefinition;

const char* pgmEffectShaderInstanceModifyPassMask::getRegisteredName() { return "EffectShaderModifyPassMask"; }

gcoGameObject* pgmEffectShaderInstanceModifyPassMask::create()
{
    return CommonCore::create<pgmEffectShaderInstanceModifyPassMask>(
        "PlayGame\\pgmEffectShaderInstanceModifyPassMask.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectShaderInstanceModifyPassMaskRegistered =
    pgmEffectShaderInstanceModifyPassMask::s_classDefinition.initWithFactory(
        &pgmEffect::s_classDefinition, sizeof(pgmEffectShaderInstanceModifyPassMask),
        &pgmEffectShaderInstanceModifyPassMask::getRegisteredName, &pgmEffectShaderInstanceModifyPassMask::create);

bool pgmEffectShaderInstanceModifyPassMask::bindDefinition(const pliEffect* definition)
{
    // The base's verdict is kept and returned, while the self-stop flag is added whatever that
    // verdict is.
    const bool bound = pgmEffect::bindDefinition(definition);
    m_flags |= kFlagStopSelf;
    return bound;
}

void pgmEffectShaderInstanceModifyPassMask::onStart()
{
    pgmEffect::onStart();
    const auto* definition = static_cast<const pliEffectShaderInstanceModifyPassMask*>(m_definition);
    // fromActor is handed null when there is no context or subject, and its result is tested
    // before the controller is asked for.
    pgmGAcCharacter* subject = pgmGAcCharacter::fromActor(m_context ? m_context->getSubject() : nullptr);
    if (pgmGCoGraphicController* graphics = subject ? subject->getGraphicController() : nullptr)
        if (definition)
            graphics->setPassMask(definition->mask.get(), definition->enable);
    // Outside the tests above, so the effect asks to stop even when no pass was changed.
    requestStop(kStopOwnDuration);
}

void pgmEffectShaderInstanceModifyPassMask::getDebugText(CommonCore::zdString& out) const
{
    const auto* definition = static_cast<const pliEffectShaderInstanceModifyPassMask*>(m_definition);
    const char* mask = definition && definition->mask.get() ? definition->mask.get() : "";
    char text[256];
    // The text is cut to 255 characters and a terminator if the mask name is long. The state
    // prints as 1 or 0, and a missing definition prints as an empty name with 0.
    std::snprintf(text, sizeof(text), "pgmEffectShaderInstanceModifyPassMask %s:%d", mask,
                  definition && definition->enable ? 1 : 0);
    out = text;
}
} // namespace ZendelGame
