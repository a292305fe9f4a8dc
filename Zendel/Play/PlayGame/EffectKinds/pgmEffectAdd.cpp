/*
 * Launches another library entry through the effect manager, using the launch context of the
 * container this effect runs in. bindDefinition looks the entry up once and keeps it, and onStart
 * repeats the launch as often as the definition asks. Each launch is handed to the manager, and
 * this effect then requests its own stop without waiting for what it launched.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectAdd.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Effects/pgmEffectContainer.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAdd.h"
#include "Play/PlayLibrary/Effects/pliEffectLibraryEntry.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectAdd::s_classDefinition;

const char* pgmEffectAdd::getRegisteredName() { return "EffectAdd"; }

gcoGameObject* pgmEffectAdd::create()
{
    return CommonCore::create<pgmEffectAdd>("PlayGame\\pgmEffectAdd.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectAddRegistered = pgmEffectAdd::s_classDefinition.initWithFactory(
    &pgmEffect::s_classDefinition, sizeof(pgmEffectAdd), &pgmEffectAdd::getRegisteredName, &pgmEffectAdd::create);

bool pgmEffectAdd::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    // Set even when the base refuses the definition or the definition is null.
    m_flags |= kFlagStopSelf;
    const auto* add = static_cast<const pliEffectAdd*>(definition);
    // Resolved at binding so onStart can test and use the pointer directly; a null entry makes
    // onStart launch nothing.
    m_entry = add ? add->getTarget() : nullptr;
    return bound;
}

void pgmEffectAdd::onStart()
{
    pgmEffect::onStart();
    const auto* definition = static_cast<const pliEffectAdd*>(m_definition);
    const pgmEffectContainer* container = m_context ? m_context->getContainer() : nullptr;
    pgmEffectManager* manager = pgmEffectManager::getInstanceDirect();
    if (definition && m_entry && container && manager)
    {
        // For example TO_SELF passes 1 and NONE passes 2; any other value falls back to 0.
        const int32_t redirect = int32_t(definition->redirect);
        // TO_TARGET keeps owner and target, TO_SELF swaps them, NONE keeps
        // the context with its area targets.
        const int32_t direction = redirect == pliLibEEffectRedirect_TO_SELF ? 1
                                  : redirect == pliLibEEffectRedirect_NONE  ? 2
                                                                            : 0;
        pgmGCoEffectController* subjectEffects = pgmGetEffectController(m_context->getSubject());
        // A count of 0 or less launches nothing.
        for (int32_t i = 0; i < int32_t(definition->count); ++i)
        {
            // The stop comes before the launch, so it cannot hit the instance this pass is about
            // to create. With a count of 3, that makes up to three stops, each followed by one
            // launch. NONE skips the stop even when replace is set.
            if (definition->replace && redirect != pliLibEEffectRedirect_NONE && subjectEffects)
                subjectEffects->stopEffectsOfDefinition(m_entry, 1);
            manager->launchEffectFromContext(m_entry, container->getContext(), direction);
        }
    }
    // Reached on every path, so a missing entry, container or manager still ends the effect.
    requestStop(kStopOwnDuration);
}

void pgmEffectAdd::getDebugText(CommonCore::zdString& out) const
{
    const auto* definition = static_cast<const pliEffectAdd*>(m_definition);
    char text[256];
    // A missing definition or id prints as 0 or an empty name; longer text is cut to fit the
    // buffer.
    std::snprintf(text, sizeof(text), "ADD EFFECT : %d x %s", definition ? int(definition->count) : 0,
                  definition && definition->id_effect.get() ? definition->id_effect.get() : "");
    out = text;
}
} // namespace ZendelGame
