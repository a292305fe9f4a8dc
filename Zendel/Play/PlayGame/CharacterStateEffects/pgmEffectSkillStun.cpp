/*
 * Applies or ends a stun on the effect's subject when the effect starts, then requests its own
 * stop. schedule replaces the end countdown set by the base with one worked out from the stun
 * time. onStart passes the definition's value and time to the subject's character state and hands
 * subject and launcher to the fight manager.
 */
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillStun.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectStun.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectSkillStun::s_classDefinition;

const char* pgmEffectSkillStun::getRegisteredName() { return "EffectSkillStun"; }

gcoGameObject* pgmEffectSkillStun::create()
{
    return CommonCore::create<pgmEffectSkillStun>("PlayGame\\pgmEffectSkillStun.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectSkillStunRegistered = pgmEffectSkillStun::s_classDefinition.initWithFactory(
    &pgmEffectSkill::s_classDefinition, sizeof(pgmEffectSkillStun), &pgmEffectSkillStun::getRegisteredName,
    &pgmEffectSkillStun::create);

bool pgmEffectSkillStun::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffectSkill::bindDefinition(definition);
    m_flags |= kFlagStopSelf;
    return bound;
}

void pgmEffectSkillStun::schedule()
{
    pgmEffectSkill::schedule();
    const auto* definition = static_cast<const pliSkillEffectStun*>(m_definition);
    if (!definition)
        return;
    // Counted from the same origin as the start countdown: with 0.5 left before the start and a
    // stun of 2, the end timer is 2.5. Needs the base call first, since m_startTimer is read here.
    m_endTimer = float(definition->time) + m_startTimer;
    m_hasEnd = true;
}

void pgmEffectSkillStun::onStart()
{
    pgmEffectSkill::onStart();
    const auto* definition = static_cast<const pliSkillEffectStun*>(m_definition);
    if (definition)
    {
        // The state and the fight manager are looked up independently, so a missing one does not
        // hold back the other.
        if (pgmCharacterState* state = getSubjectState())
            state->setStun(definition->value, definition->time);
        if (pgmFightManager* fights = pgmFightManager::getInstance())
            fights->areOpponents(getSubject(), getLauncher());
    }
    requestStop(kStopOwnDuration);
}

void pgmEffectSkillStun::getDebugText(CommonCore::zdString& out) const { out = "STUN"; }
} // namespace ZendelGame
