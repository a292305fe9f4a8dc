/*
 * Holds an attribute at a fixed value between onStart and onStop. The start pushes an override and
 * keeps its handle, and the stop removes exactly that entry through the handle; m_applied ties the
 * two together, so an override is pushed once and removed once. Both hooks read the life ratio
 * before they touch the attribute and hand it to refreshAttributes afterwards.
 */
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillSetAttribute.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetAttribute.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectSkillSetAttribute::s_classDefinition;

const char* pgmEffectSkillSetAttribute::getRegisteredName() { return "EffectSkillSetAttribute"; }

gcoGameObject* pgmEffectSkillSetAttribute::create()
{
    return CommonCore::create<pgmEffectSkillSetAttribute>("PlayGame\\pgmEffectSkillSetAttribute.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectSkillSetAttributeRegistered =
    pgmEffectSkillSetAttribute::s_classDefinition.initWithFactory(
        &pgmEffectSkill::s_classDefinition, sizeof(pgmEffectSkillSetAttribute),
        &pgmEffectSkillSetAttribute::getRegisteredName, &pgmEffectSkillSetAttribute::create);

bool pgmEffectSkillSetAttribute::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffectSkill::bindDefinition(definition);
    m_flags |= kFlagEndUnstartedSilently | kFlagStartBeforeStop;
    return bound;
}

void pgmEffectSkillSetAttribute::onStart()
{
    pgmEffectSkill::onStart();
    pgmCharacterState* state = getSubjectState();
    const auto* definition = static_cast<const pliSkillEffectSetAttribute*>(m_definition);
    if (!state || !definition)
        return;
    // Read before the push, because the override may change the maximum the ratio is measured
    // against: life 50 of 100 gives 0.5, and with the maximum fixed at 200 that ratio means 100.
    const float lifeRatio = state->getLifeRatio();
    if (!m_applied)
        if (pgmCharacterAttribute* entry = state->getAttributeEntry(definition->type.m_value))
        {
            // The handle is the only way back to this entry. If one effect pushes 10 and a second
            // pushes 20, the first can stop and remove its 10 while the 20 stays in force.
            m_override = entry->pushOverride(definition->value);
            m_applied = true;
        }
    refreshAttributes(*state, lifeRatio);
}

void pgmEffectSkillSetAttribute::onStop()
{
    pgmEffectSkill::onStop();
    pgmCharacterState* state = getSubjectState();
    const auto* definition = static_cast<const pliSkillEffectSetAttribute*>(m_definition);
    // A start that found no attribute entry left m_applied false, so there is nothing to remove.
    if (!m_applied || !state || !definition)
        return;
    const float lifeRatio = state->getLifeRatio();
    if (pgmCharacterAttribute* entry = state->getAttributeEntry(definition->type.m_value))
        entry->override.remove(m_override);
    m_applied = false;
    refreshAttributes(*state, lifeRatio);
}

void pgmEffectSkillSetAttribute::getDebugText(CommonCore::zdString& out) const
{
    const auto* definition = static_cast<const pliSkillEffectSetAttribute*>(m_definition);
    if (!definition)
        return;
    const pgmCharacterState* state = getSubjectState();
    // The value the character has now, which can differ from the definition's when a newer
    // override is in force; 0 without a state.
    const float current = state ? state->getAttribute(definition->type.m_value) : 0.0f;
    out.format("FIX ATTRIBUTE : %0.2f  at %s (currVal = %0.2f)", double(definition->value),
               attributeName(definition->type.m_value), double(current));
}
} // namespace ZendelGame
