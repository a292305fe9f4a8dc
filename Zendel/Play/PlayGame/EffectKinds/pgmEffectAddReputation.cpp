/*
 * Adds a definition's value to the reputation of the group it names. onStart reaches the
 * reputation controller through the subject's world and game state, and skips the change when any
 * link is null. Nothing is kept between calls, and the stop is requested on both paths.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectAddReputation.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Quests/pgmGCoReputationController.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAddReputation.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectAddReputation::s_classDefinition;

const char* pgmEffectAddReputation::getRegisteredName() { return "EffectAddReputation"; }

gcoGameObject* pgmEffectAddReputation::create()
{
    return CommonCore::create<pgmEffectAddReputation>("PlayGame\\pgmEffectAddReputation.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectAddReputationRegistered =
    pgmEffectAddReputation::s_classDefinition.initWithFactory(
        &pgmEffect::s_classDefinition, sizeof(pgmEffectAddReputation), &pgmEffectAddReputation::getRegisteredName,
        &pgmEffectAddReputation::create);

bool pgmEffectAddReputation::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    // Set whatever the base answered, and paired with the kind of stop that onStart requests.
    m_flags |= kFlagStopSelf;
    return bound;
}

void pgmEffectAddReputation::onStart()
{
    pgmEffect::onStart();
    const auto* definition = static_cast<const pliEffectAddReputation*>(m_definition);
    gcoGameActor* subject = m_context ? m_context->getSubject() : nullptr;
    // The subject is needed just for its world; the group that gains or loses comes from the
    // definition.
    pgmGAcGameState* gameState = subject ? pgmGAcGameState::findInWorld(subject->getWorld()) : nullptr;
    pgmGCoReputationController* reputations = gameState ? gameState->getReputationController() : nullptr;
    // Nothing here undoes the addition when the effect stops, so the change outlasts it.
    if (definition && reputations)
        reputations->addReputation(definition->groupName.get(), definition->value);
    // Its own kind of stop: STOP_SELF refuses a container's.
    requestStop(kStopOwnDuration);
}
} // namespace ZendelGame
