/*
 * Sets one state of a character, named by type and value in the definition, either for as long as
 * the effect runs or for good. bindDefinition copies the type, persists tells the two forms apart,
 * and resolveValue turns the value's name into its number. The temporary form pushes a value in
 * onStart and removes it in onStop, with m_pushed and m_applied linking the two; the persistent
 * form writes once and has nothing to undo.
 */
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillSetState.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdEnumDictionary.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterStateValueNames.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetStateGeneric.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectSkillSetState::s_classDefinition;

const char* pgmEffectSkillSetState::getRegisteredName() { return "EffectSkillSetState"; }

gcoGameObject* pgmEffectSkillSetState::create()
{
    return CommonCore::create<pgmEffectSkillSetState>("PlayGame\\pgmEffectSkillSetState.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectSkillSetStateRegistered =
    pgmEffectSkillSetState::s_classDefinition.initWithFactory(
        &pgmEffectSkill::s_classDefinition, sizeof(pgmEffectSkillSetState), &pgmEffectSkillSetState::getRegisteredName,
        &pgmEffectSkillSetState::create);

bool pgmEffectSkillSetState::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffectSkill::bindDefinition(definition);
    // The kind is checked before the cast; with another kind of definition m_stateType keeps its
    // initial value.
    if (definition && definition->isKindOf(pliSkillEffectSetStateGeneric::getStaticMetadata()))
        m_stateType = static_cast<const pliSkillEffectSetStateGeneric*>(definition)->type.m_value;
    m_flags |= kFlagStartBeforeStop;
    // persists reads m_definition, so it has to be asked after the base has bound. The two forms
    // differ here in how an effect that never started is ended.
    if (!persists())
        m_flags |= kFlagEndUnstartedSilently;
    return bound;
}

bool pgmEffectSkillSetState::persists() const
{
    // The persist switch is read from pliSkillEffectSetState alone; an effect bound to any other
    // kind of definition counts as temporary.
    return m_definition && m_definition->isKindOf(pliSkillEffectSetState::getStaticMetadata()) &&
           static_cast<const pliSkillEffectSetState*>(m_definition)->persist;
}

int32_t pgmEffectSkillSetState::resolveValue() const
{
    // Each state type has its own dictionary of value names, so the same name may mean different
    // numbers under two types. A type without a dictionary resolves to 0.
    const CommonCore::zdEnumDictionaryEntry* names = pgmCharacterStateValueNames(m_stateType);
    if (!names || !m_definition || !m_definition->isKindOf(pliSkillEffectSetStateGeneric::getStaticMetadata()))
        return 0;
    const char* name = static_cast<const pliSkillEffectSetStateGeneric*>(m_definition)->value.get();
    return *CommonCore::findEnumValueByName(names, name ? name : "");
}

void pgmEffectSkillSetState::onStart()
{
    pgmEffectSkill::onStart();
    pgmCharacterState* state = getSubjectState();
    if (!state)
        return;
    if (persists())
    {
        // Only types that are saved can be set for good; for another type the persistent form does
        // nothing.
        if (pgmCharacterState::isSavedStateType(m_stateType))
            state->setStateValue(m_stateType, resolveValue());
    }
    else if (!m_applied)
    {
        // The handle marks this effect's own entry, so onStop can take it out without touching
        // values pushed by others. m_applied keeps a repeated start from pushing twice and losing
        // the first handle.
        m_pushed = state->pushStateValue(m_stateType, resolveValue());
        m_applied = true;
    }
}

void pgmEffectSkillSetState::onStop()
{
    pgmEffectSkill::onStop();
    pgmCharacterState* state = getSubjectState();
    if (persists() || !m_applied || !state)
        return;
    state->removeStateValue(m_stateType, m_pushed);
    m_applied = false;
}

void pgmEffectSkillSetState::getDebugText(CommonCore::zdString& out) const
{
    const CommonCore::zdEnumDictionaryEntry* names = pgmCharacterStateValueNames(m_stateType);
    if (!names)
        return;
    // Two lookups in two dictionaries: the type's name in the list of state types, the value's
    // name in the list that belongs to that type.
    const char* type = CommonCore::findEnumNameByValue(pliECharacterStateTypeEnumDict, m_stateType);
    const char* value = CommonCore::findEnumNameByValue(names, resolveValue());
    out.format("SET %s = %s", type ? type : "UNKNOWN", value ? value : "UNKNOWN");
}
} // namespace ZendelGame
