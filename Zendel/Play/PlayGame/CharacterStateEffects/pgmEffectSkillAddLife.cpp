/*
 * Changes the subject's life once, at the start, by passing the fight manager a damage of the
 * opposite sign, so that gains and losses take the same path. When the definition asks for
 * display, an entry with the amount is first added to the subject's state. Last comes the request
 * for its own stop, for which the binding sets the flag.
 */
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillAddLife.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Characters/pgmCharacterQuickInfo.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectAddLife.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectSkillAddLife::s_classDefinition;

const char* pgmEffectSkillAddLife::getRegisteredName() { return "EffectSkillAddLife"; }

gcoGameObject* pgmEffectSkillAddLife::create()
{
    return CommonCore::create<pgmEffectSkillAddLife>("PlayGame\\pgmEffectSkillAddLife.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectSkillAddLifeRegistered =
    pgmEffectSkillAddLife::s_classDefinition.initWithFactory(
        &pgmEffectSkill::s_classDefinition, sizeof(pgmEffectSkillAddLife), &pgmEffectSkillAddLife::getRegisteredName,
        &pgmEffectSkillAddLife::create);

bool pgmEffectSkillAddLife::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffectSkill::bindDefinition(definition);
    m_flags |= kFlagStopSelf;
    return bound;
}

void pgmEffectSkillAddLife::onStart()
{
    pgmEffectSkill::onStart();
    const auto* definition = static_cast<const pliSkillEffectAddLife*>(m_definition);
    if (definition)
    {
        const float value = definition->value;
        pgmCharacterState* state = getSubjectState();
        if (definition->display && state)
        {
            pgmCharacterQuickInfo info;
            // The sign goes into the kind and the amount loses it: 30 gives kind 7 and amount 30,
            // -30 gives kind 1 and amount 30. A value of 0 takes kind 1.
            info.kind = value > 0.0f ? 7 : 1;
            info.amount = value > 0.0f ? value : -value;
            info.source = definition;
            state->addQuickInfo(info);
        }
        if (pgmFightManager* fights = pgmFightManager::getInstance())
        {
            pgmDamage damage;
            // Damage counts against life, so the sign turns: a value of 25 heals as damage -25,
            // and -25 hurts as damage 25.
            damage.amount = -value;
            damage.attacker = getLauncherCharacter();
            damage.target = getSubjectCharacter();
            fights->applyDamage(damage);
        }
    }
    requestStop(kStopOwnDuration);
}

void pgmEffectSkillAddLife::getDebugText(CommonCore::zdString& out) const
{
    const auto* definition = static_cast<const pliSkillEffectAddLife*>(m_definition);
    out.format("ADD LIFE : %0.2f", definition ? double(definition->value) : 0.0);
}
} // namespace ZendelGame
