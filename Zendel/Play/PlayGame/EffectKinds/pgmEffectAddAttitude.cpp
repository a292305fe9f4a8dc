/*
 * Changes one attitude value in the reputation controller found through the subject's world.
 * onStart walks from the context to the subject, its world, the game state and the controller, and
 * any missing link skips the change. The effect holds no state of its own, and it requests its
 * stop whether or not the change was made.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectAddAttitude.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Quests/pgmGCoReputationController.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAddAttitude.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectAddAttitude::s_classDefinition;

const char* pgmEffectAddAttitude::getRegisteredName() { return "EffectAddAttitude"; }

gcoGameObject* pgmEffectAddAttitude::create()
{
    return CommonCore::create<pgmEffectAddAttitude>("PlayGame\\pgmEffectAddAttitude.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectAddAttitudeRegistered =
    pgmEffectAddAttitude::s_classDefinition.initWithFactory(&pgmEffect::s_classDefinition, sizeof(pgmEffectAddAttitude),
                                                            &pgmEffectAddAttitude::getRegisteredName,
                                                            &pgmEffectAddAttitude::create);

bool pgmEffectAddAttitude::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    // Must stay in step with the kind of stop onStart requests, since this flag decides which
    // stops are accepted.
    m_flags |= kFlagStopSelf;
    return bound;
}

void pgmEffectAddAttitude::onStart()
{
    pgmEffect::onStart();
    const auto* definition = static_cast<const pliEffectAddAttitude*>(m_definition);
    gcoGameActor* subject = m_context ? m_context->getSubject() : nullptr;
    // The subject serves just to reach the world; the character whose attitude changes is named by
    // the definition.
    pgmGAcGameState* gameState = subject ? pgmGAcGameState::findInWorld(subject->getWorld()) : nullptr;
    pgmGCoReputationController* reputations = gameState ? gameState->getReputationController() : nullptr;
    // The value is handed over as an amount to add, so launching the effect twice applies it
    // twice.
    if (definition && reputations)
        reputations->addAttitude(definition->charName.get(), definition->type, definition->value);
    // Its own kind of stop: STOP_SELF refuses a container's.
    requestStop(kStopOwnDuration);
}
} // namespace ZendelGame
