/*
 * Swaps the factor of one attribute for the definition's value and puts the old one back on stop.
 * onStart saves the factor it finds in m_savedFactor, and m_applied tells onStop that this saved
 * number is valid. Around each write the life ratio is taken first and passed to refreshAttributes
 * after.
 */
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillSetBonusMult.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetBonusMult.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectSkillSetBonusMult::s_classDefinition;

const char* pgmEffectSkillSetBonusMult::getRegisteredName() { return "EffectSkillSetBonusMult"; }

gcoGameObject* pgmEffectSkillSetBonusMult::create()
{
    return CommonCore::create<pgmEffectSkillSetBonusMult>("PlayGame\\pgmEffectSkillSetBonusMult.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectSkillSetBonusMultRegistered =
    pgmEffectSkillSetBonusMult::s_classDefinition.initWithFactory(
        &pgmEffectSkill::s_classDefinition, sizeof(pgmEffectSkillSetBonusMult),
        &pgmEffectSkillSetBonusMult::getRegisteredName, &pgmEffectSkillSetBonusMult::create);

bool pgmEffectSkillSetBonusMult::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffectSkill::bindDefinition(definition);
    m_flags |= kFlagEndUnstartedSilently | kFlagStartBeforeStop;
    return bound;
}

void pgmEffectSkillSetBonusMult::onStart()
{
    pgmEffectSkill::onStart();
    pgmCharacterState* state = getSubjectState();
    const auto* definition = static_cast<const pliSkillEffectSetBonusMult*>(m_definition);
    pgmCharacterAttribute* entry = state && definition ? state->getAttributeEntry(definition->type.m_value) : nullptr;
    // A second start must not get past this point: it would save the effect's own value as the
    // factor to restore.
    if (m_applied || !entry)
        return;
    const float lifeRatio = state->getLifeRatio();
    // One number is saved, not a stack entry, so effects on the same attribute must nest. From a
    // factor of 1, the first saves 1 and sets 2, the second saves 2 and sets 3; stopping the
    // second gives 2, then stopping the first gives 1.
    m_savedFactor = entry->factor;
    entry->factor = definition->value;
    refreshAttributes(*state, lifeRatio);
    m_applied = true;
}

void pgmEffectSkillSetBonusMult::onStop()
{
    pgmEffectSkill::onStop();
    pgmCharacterState* state = getSubjectState();
    const auto* definition = static_cast<const pliSkillEffectSetBonusMult*>(m_definition);
    pgmCharacterAttribute* entry = state && definition ? state->getAttributeEntry(definition->type.m_value) : nullptr;
    // m_savedFactor means something only after a start that was applied; before that it is just
    // its initial 0.
    if (!m_applied || !entry)
        return;
    const float lifeRatio = state->getLifeRatio();
    entry->factor = m_savedFactor;
    refreshAttributes(*state, lifeRatio);
    m_applied = false;
}

void pgmEffectSkillSetBonusMult::getDebugText(CommonCore::zdString& out) const
{
    const auto* definition = static_cast<const pliSkillEffectSetBonusMult*>(m_definition);
    if (definition)
        out.format("FIX BONUS MULT : %0.2f  at %s", double(definition->value), attributeName(definition->type.m_value));
}
} // namespace ZendelGame
