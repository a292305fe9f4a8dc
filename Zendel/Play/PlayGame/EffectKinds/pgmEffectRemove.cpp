/*
 * Looks up a library entry when the definition is bound and, at the start, has the subject's
 * effect controller stop running effects of that entry. The entry found at binding is kept in
 * m_entry, so the start needs no search by name. After that one request the effect asks for its
 * own stop.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectRemove.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"
#include "Play/PlayLibrary/Effects/pliEffectLibrary.h"
#include "Play/PlayLibrary/Effects/pliEffectLibraryEntry.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectRemove.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectRemove::s_classDefinition;

const char* pgmEffectRemove::getRegisteredName() { return "EffectRemove"; }

gcoGameObject* pgmEffectRemove::create()
{
    return CommonCore::create<pgmEffectRemove>("PlayGame\\pgmEffectRemove.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectRemoveRegistered =
    pgmEffectRemove::s_classDefinition.initWithFactory(&pgmEffect::s_classDefinition, sizeof(pgmEffectRemove),
                                                       &pgmEffectRemove::getRegisteredName, &pgmEffectRemove::create);

bool pgmEffectRemove::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    m_flags |= kFlagStopSelf;
    const auto* remove = static_cast<const pliEffectRemove*>(definition);
    // Null without a definition or an id. The base's result is returned all the same, so such an
    // effect still binds and simply removes nothing.
    m_entry = remove && remove->id_effect.get() ? pliEffectLibrary::findEntry(remove->id_effect.get()) : nullptr;
    return bound;
}

void pgmEffectRemove::onStart()
{
    pgmEffect::onStart();
    const auto* definition = static_cast<const pliEffectRemove*>(m_definition);
    // A count of 0 or less skips the request; a count of 3 is passed on as the most effects to
    // stop.
    if (definition && m_entry && int32_t(definition->count) > 0)
        if (pgmGCoEffectController* effects = pgmGetEffectController(m_context ? m_context->getSubject() : nullptr))
            effects->stopEffectsOfDefinition(m_entry, int32_t(definition->count));
    requestStop(kStopOwnDuration);
}

void pgmEffectRemove::getDebugText(CommonCore::zdString& out) const
{
    const auto* definition = static_cast<const pliEffectRemove*>(m_definition);
    char text[256];
    // The id is tested before it is printed, as %s must not get a null pointer. An id too long for
    // the buffer is cut off.
    std::snprintf(text, sizeof(text), "REMOVE EFFECT : %d x %s", definition ? int(definition->count) : 0,
                  definition && definition->id_effect.get() ? definition->id_effect.get() : "");
    out = text;
}

uint32_t pgmEffectRemove::getTargetFlags() const { return kTargetLauncher | kTargetTarget | kTargetCollateral; }
} // namespace ZendelGame
