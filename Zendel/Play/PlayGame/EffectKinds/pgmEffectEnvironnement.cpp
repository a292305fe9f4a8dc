/*
 * Reports the start and stop of an environment effect to the manager's environment controller by
 * marking it dirty. No look is changed in these hooks; the controller works from the running
 * effects, using getPriority for their order and the virtual apply to show them.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectEnvironnement.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectEnvironnement.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectEnvironnement::s_classDefinition;

const char* pgmEffectEnvironnement::getRegisteredName() { return "EffectEnvironnement"; }

gcoGameObject* pgmEffectEnvironnement::create()
{
    return CommonCore::create<pgmEffectEnvironnement>("PlayGame\\pgmEffectEnvironnement.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectEnvironnementRegistered =
    pgmEffectEnvironnement::s_classDefinition.initWithFactory(
        &pgmEffect::s_classDefinition, sizeof(pgmEffectEnvironnement), &pgmEffectEnvironnement::getRegisteredName,
        &pgmEffectEnvironnement::create);

bool pgmEffectEnvironnement::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    m_flags |= kFlagEndUnstartedSilently;
    return bound;
}

void pgmEffectEnvironnement::onStart()
{
    pgmEffect::onStart();
    // The base start runs first, so the effect has been started by the time the controller is
    // marked.
    if (pgmEffectManager* manager = pgmEffectManager::getInstanceDirect())
        manager->getEnvironmentController().setDirty();
}

void pgmEffectEnvironnement::onStop()
{
    pgmEffect::onStop();
    // Marked again at the stop, or the look of an ended environment could stay on screen.
    if (pgmEffectManager* manager = pgmEffectManager::getInstanceDirect())
        manager->getEnvironmentController().setDirty();
}

// The result is signed so that -1 can rank a definitionless effect below a priority of 0.
int32_t pgmEffectEnvironnement::getPriority() const
{
    const auto* definition = static_cast<const pliEffectEnvironnement*>(m_definition);
    return definition ? int32_t(definition->priority) : -1;
}

// Empty on purpose for this base kind; a derived kind overrides it to show its own look.
void pgmEffectEnvironnement::apply() {}
} // namespace ZendelGame
