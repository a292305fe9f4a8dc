/*
 * Cuts short what a character is doing at the moment the effect starts. A static initializer
 * registers the class with its factory, bindDefinition marks each instance as self-stopping, and
 * onStart does the work: skill controller first, action controller second, then a request for its
 * own stop. Nothing is kept in the object between calls, so no onStop override is needed.
 */
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillInterrupt.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectInterrupt.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectSkillInterrupt::s_classDefinition;

const char* pgmEffectSkillInterrupt::getRegisteredName() { return "EffectSkillInterrupt"; }

gcoGameObject* pgmEffectSkillInterrupt::create()
{
    return CommonCore::create<pgmEffectSkillInterrupt>("PlayGame\\pgmEffectSkillInterrupt.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectSkillInterruptRegistered =
    pgmEffectSkillInterrupt::s_classDefinition.initWithFactory(
        &pgmEffectSkill::s_classDefinition, sizeof(pgmEffectSkillInterrupt),
        &pgmEffectSkillInterrupt::getRegisteredName, &pgmEffectSkillInterrupt::create);

bool pgmEffectSkillInterrupt::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffectSkill::bindDefinition(definition);
    // Set whether or not the base bound successfully; the caller learns of a failure only through
    // the returned result.
    m_flags |= kFlagStopSelf;
    return bound;
}

void pgmEffectSkillInterrupt::onStart()
{
    pgmEffectSkill::onStart();
    const auto* definition = static_cast<const pliSkillEffectInterrupt*>(m_definition);
    if (definition)
    {
        if (pgmGCoSkillController* skills = pgmGCoSkillController::getFromActor(getSubject()))
        {
            // interruptAll adds to the call below and does not replace it: stopCurrentSkill runs
            // in both cases, with its own priority limit.
            if (definition->interruptAll)
                skills->stopAllSkills(kInterruptReason);
            skills->stopCurrentSkill(kInterruptReason, false, kInterruptPriority);
        }
        if (pgmGCoActionController* actions = pgmGetActionController(getSubject()))
            actions->stopActionsUpToPriority(definition->priority.m_value, kActionBlendTime);
    }
    // Outside the definition check on purpose of order: the effect ends itself even when there was
    // no definition or no controller to act on.
    requestStop(kStopOwnDuration);
}

void pgmEffectSkillInterrupt::getDebugText(CommonCore::zdString& out) const { out = "INTERRUPT"; }
} // namespace ZendelGame
