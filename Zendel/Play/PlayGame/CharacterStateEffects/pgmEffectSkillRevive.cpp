/*
 * Revives the subject's character in one step and then ends. The restoring itself is left to
 * pgmGAcCharacter::revive; the effect only supplies the ratio from its definition. It holds no
 * state and has no onStop override, so the end of the effect does not take the revival back.
 */
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillRevive.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectRevive.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectSkillRevive::s_classDefinition;

const char* pgmEffectSkillRevive::getRegisteredName() { return "EffectSkillRevive"; }

gcoGameObject* pgmEffectSkillRevive::create()
{
    return CommonCore::create<pgmEffectSkillRevive>("PlayGame\\pgmEffectSkillRevive.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectSkillReviveRegistered =
    pgmEffectSkillRevive::s_classDefinition.initWithFactory(
        &pgmEffectSkill::s_classDefinition, sizeof(pgmEffectSkillRevive), &pgmEffectSkillRevive::getRegisteredName,
        &pgmEffectSkillRevive::create);

bool pgmEffectSkillRevive::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffectSkill::bindDefinition(definition);
    m_flags |= kFlagStopSelf;
    return bound;
}

void pgmEffectSkillRevive::onStart()
{
    pgmEffectSkill::onStart();
    const auto* definition = static_cast<const pliSkillEffectRevive*>(m_definition);
    // Both are needed: a subject that is no character, or an effect without a definition, changes
    // nothing.
    if (pgmGAcCharacter* character = getSubjectCharacter(); character && definition)
        character->revive(definition->healthRatio);
    // Reached on each path, so an effect that found no character does not linger.
    requestStop(kStopOwnDuration);
}

void pgmEffectSkillRevive::getDebugText(CommonCore::zdString& out) const { out = "REVIVE"; }
} // namespace ZendelGame
