/*
 * Marks a character dead when the effect starts and tells the game state about it when the effect
 * stops. The two halves share no field: onStop looks the subject up again and decides by itself
 * whether there is anything to report. There is no requestStop here, unlike in the effects that
 * act once, so the time between the hooks is set from outside. Stopping does not bring the
 * character back to life.
 */
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillKill.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectKill.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectSkillKill::s_classDefinition;

const char* pgmEffectSkillKill::getRegisteredName() { return "EffectSkillKill"; }

gcoGameObject* pgmEffectSkillKill::create()
{
    return CommonCore::create<pgmEffectSkillKill>("PlayGame\\pgmEffectSkillKill.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectSkillKillRegistered = pgmEffectSkillKill::s_classDefinition.initWithFactory(
    &pgmEffectSkill::s_classDefinition, sizeof(pgmEffectSkillKill), &pgmEffectSkillKill::getRegisteredName,
    &pgmEffectSkillKill::create);

void pgmEffectSkillKill::onStart()
{
    pgmEffectSkill::onStart();
    const auto* definition = static_cast<const pliSkillEffectKill*>(m_definition);
    pgmGAcCharacter* character = getSubjectCharacter();
    if (!character || !definition)
        return;
    character->setDead(true);
    // The controller's alive state follows the definition, not the dead flag: with move true the
    // character is dead while its actions are still told they are alive.
    if (pgmGCoActionController* actions = pgmGetActionController(character))
        actions->setAlive(definition->move);
}

void pgmEffectSkillKill::onStop()
{
    pgmEffectSkill::onStop();
    gcoGameActor* subject = getSubject();
    // The subject may be absent by now, so its world is asked for only when there is one.
    pgmGAcGameState* gameState = subject ? pgmGAcGameState::findInWorld(subject->getWorld()) : nullptr;
    // The death of a character that is not a player character ends here without an event.
    if (!gameState || !gameState->isPlayerCharacter(subject))
        return;
    gcoGameEvent event;
    event.kind = gcoGameEventKind::GAMEPLAY;
    event.code = gcoGameplayEventCode::PLAYER_DEAD;
    gameState->onGameEvent(&event);
}

void pgmEffectSkillKill::getDebugText(CommonCore::zdString& out) const { out = "KILL"; }
} // namespace ZendelGame
