/*
 * Adds one value from the definition to two gauges of the subject, concentration and rage, when
 * the effect starts. The binding sets the flag for an effect that stops itself, and the start hook
 * ends with that stop request. There is no stop hook here, so the gain is not taken back.
 */
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillAddEnergy.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectAddEnergy.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectSkillAddEnergy::s_classDefinition;

const char* pgmEffectSkillAddEnergy::getRegisteredName() { return "EffectSkillAddEnergy"; }

gcoGameObject* pgmEffectSkillAddEnergy::create()
{
    return CommonCore::create<pgmEffectSkillAddEnergy>("PlayGame\\pgmEffectSkillAddEnergy.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectSkillAddEnergyRegistered =
    pgmEffectSkillAddEnergy::s_classDefinition.initWithFactory(
        &pgmEffectSkill::s_classDefinition, sizeof(pgmEffectSkillAddEnergy),
        &pgmEffectSkillAddEnergy::getRegisteredName, &pgmEffectSkillAddEnergy::create);

bool pgmEffectSkillAddEnergy::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffectSkill::bindDefinition(definition);
    m_flags |= kFlagStopSelf;
    return bound;
}

void pgmEffectSkillAddEnergy::onStart()
{
    pgmEffectSkill::onStart();
    const auto* definition = static_cast<const pliSkillEffectAddEnergy*>(m_definition);
    // The calls below go through the class, not the instance; the instance is tested only so that
    // nothing changes without a fight manager.
    if (definition && pgmFightManager::getInstance())
    {
        pgmGAcCharacter* subject = getSubjectCharacter();
        // Both gauges are given the full value: 10 asks for 10 in each, not 5 and 5.
        pgmFightManager::addConcentration(subject, definition->value);
        pgmFightManager::addRage(subject, definition->value);
    }
    requestStop(kStopOwnDuration);
}

void pgmEffectSkillAddEnergy::getDebugText(CommonCore::zdString& out) const
{
    const auto* definition = static_cast<const pliSkillEffectAddEnergy*>(m_definition);
    out.format("ADD ENERGY : %0.2f", definition ? double(definition->value) : 0.0);
}
} // namespace ZendelGame
