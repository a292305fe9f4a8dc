/*
 * Puts a change on one attribute of the subject at the start and takes it off at the stop. Both
 * hooks go through one function with opposite signs, between reading the life ratio and refreshing
 * the attributes. The applied flag pairs them, so a second start or a stop without a start changes
 * nothing. The attribute type, the operator and, for ADD and MULT, the value are read again at the
 * stop, so the definition must stay the same while the effect runs.
 */
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillAddBonus.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectAddBonus.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectSkillAddBonus::s_classDefinition;

const char* pgmEffectSkillAddBonus::getRegisteredName() { return "EffectSkillAddBonus"; }

gcoGameObject* pgmEffectSkillAddBonus::create()
{
    return CommonCore::create<pgmEffectSkillAddBonus>("PlayGame\\pgmEffectSkillAddBonus.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectSkillAddBonusRegistered =
    pgmEffectSkillAddBonus::s_classDefinition.initWithFactory(
        &pgmEffectSkill::s_classDefinition, sizeof(pgmEffectSkillAddBonus), &pgmEffectSkillAddBonus::getRegisteredName,
        &pgmEffectSkillAddBonus::create);

bool pgmEffectSkillAddBonus::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffectSkill::bindDefinition(definition);
    m_flags |= kFlagEndUnstartedSilently | kFlagStartBeforeStop;
    return bound;
}

void pgmEffectSkillAddBonus::change(pgmCharacterState& state, float sign)
{
    const auto* definition = static_cast<const pliSkillEffectAddBonus*>(m_definition);
    pgmCharacterAttribute* entry = state.getAttributeEntry(definition->type.m_value);
    // An attribute without an entry is left alone; the start still counts as applied, and the stop
    // returns here as well.
    if (!entry)
        return;
    const float value = definition->value;
    switch (definition->operator_.m_value)
    {
    case pliLibEEffectGameplayOperator_ADD:
        entry->bonus += sign * value;
        break;
    case pliLibEEffectGameplayOperator_MULT:
        // Factors add up as shares above one, so they can be taken back in any order: 1.2 and 1.5
        // give 0.2 + 0.5 = 0.7, and removing the 1.2 leaves 0.5.
        entry->factor += sign * (value - 1.0f);
        break;
    case pliLibEEffectGameplayOperator_ADD_PERCENTFROM:
        entry->bonus += sign * m_appliedAmount;
        break;
    case pliLibEEffectGameplayOperator_MULT_PERCENTFROM:
        entry->factor += sign * (m_appliedAmount - 1.0f);
        break;
    default:
        break;
    }
}

void pgmEffectSkillAddBonus::onStart()
{
    pgmEffectSkill::onStart();
    pgmCharacterState* state = getSubjectState();
    const auto* definition = static_cast<const pliSkillEffectAddBonus*>(m_definition);
    if (m_applied || !state || !definition)
        return;
    m_appliedAmount = 0.0f;
    const float lifeRatio = state->getLifeRatio();
    const int32_t operation = definition->operator_.m_value;
    if (operation == pliLibEEffectGameplayOperator_ADD_PERCENTFROM ||
        operation == pliLibEEffectGameplayOperator_MULT_PERCENTFROM)
    {
        const int32_t from = definition->fromType.m_value;
        const float source = from == pliLibECharacterAttribute_LIFE_PERCENT            ? lifeRatio
                             : from == pliLibECharacterAttribute_CONCENTRATION_PERCENT ? state->getConcentrationRatio()
                             : from == pliLibECharacterAttribute_RAGE_PERCENT          ? state->getRageRatio()
                                                                                       : state->getAttribute(from);
        // Kept for the stop: with ADD_PERCENTFROM, a life ratio of 0.5 and a value of 40 add 20,
        // and 20 is taken back even if the ratio is 0.1 by then.
        m_appliedAmount = source * definition->value;
    }
    change(*state, 1.0f);
    refreshAttributes(*state, lifeRatio);
    m_applied = true;
}

void pgmEffectSkillAddBonus::onStop()
{
    pgmEffectSkill::onStop();
    pgmCharacterState* state = getSubjectState();
    if (!m_applied || !state || !m_definition)
        return;
    // Read anew, not kept from the start, so that the refresh does not undo life lost or gained
    // while the bonus ran.
    const float lifeRatio = state->getLifeRatio();
    change(*state, -1.0f);
    refreshAttributes(*state, lifeRatio);
    m_applied = false;
}

void pgmEffectSkillAddBonus::getDebugText(CommonCore::zdString& out) const
{
    const auto* definition = static_cast<const pliSkillEffectAddBonus*>(m_definition);
    if (!definition)
        return;
    const char* operation =
        CommonCore::findEnumNameByValue(pliLibEEffectGameplayOperatorEnumDict, definition->operator_.m_value);
    out.format("ADD %s BONUS : %0.2f  at  %s", operation ? operation : "UNKNOWN", double(definition->value),
               attributeName(definition->type.m_value));
}
} // namespace ZendelGame
