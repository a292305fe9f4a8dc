/*
 * Sets the stance of the effect's subject once, when the effect starts, and then requests its own
 * stop. The class is registered with its factory during static initialisation. bindDefinition
 * marks the effect as one that stops itself, and onStart does the work through the subject's
 * action controller. Without a definition or a controller no stance is set, but the stop is still
 * requested.
 */
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillStance.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdEnumDictionary.h"
#include "Play/PlayGame/Actions/pgmActionEnums.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectStance.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectSkillStance::s_classDefinition;

const char* pgmEffectSkillStance::getRegisteredName() { return "EffectSkillStance"; }

gcoGameObject* pgmEffectSkillStance::create()
{
    return CommonCore::create<pgmEffectSkillStance>("PlayGame\\pgmEffectSkillStance.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectSkillStanceRegistered =
    pgmEffectSkillStance::s_classDefinition.initWithFactory(
        &pgmEffectSkill::s_classDefinition, sizeof(pgmEffectSkillStance), &pgmEffectSkillStance::getRegisteredName,
        &pgmEffectSkillStance::create);

bool pgmEffectSkillStance::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffectSkill::bindDefinition(definition);
    m_flags |= kFlagStopSelf;
    return bound;
}

void pgmEffectSkillStance::onStart()
{
    pgmEffectSkill::onStart();
    const auto* definition = static_cast<const pliSkillEffectStance*>(m_definition);
    pgmGCoActionController* actions = pgmGetActionController(getSubject());
    if (definition && actions)
    {
        actions->setStance(definition->value.m_value);
        const float duration = definition->duration;
        // isAnimationWeightAbove belongs to the character controller, so the kind is tested before
        // the cast below relies on it.
        const bool characterActions = actions->isKindOf(&pgmGCoCharacterActionController::s_classDefinition);
        // The blend time is the definition's duration divided by 30: a duration of 15 gives 0.5. A
        // zero or negative duration leaves the slot's actions running.
        if (duration > 0.0f && characterActions &&
            !static_cast<pgmGCoCharacterActionController*>(actions)->isAnimationWeightAbove(0.0f))
            actions->stopActionsByMask(pgmActionSlotMask_DISPLACEMENT, pgmActionPriority_VERY_HIGH, duration / 30.0f);
    }
    requestStop(kStopOwnDuration);
}

void pgmEffectSkillStance::getDebugText(CommonCore::zdString& out) const
{
    const auto* definition = static_cast<const pliSkillEffectStance*>(m_definition);
    const char* stance =
        definition ? CommonCore::findEnumNameByValue(pliLibEActionStanceEnumDict, definition->value.m_value) : nullptr;
    // An unlisted stance value yields a null name, which %s must not receive.
    out.format("STANCE : %s", stance ? stance : "UNKNOWN");
}
} // namespace ZendelGame
