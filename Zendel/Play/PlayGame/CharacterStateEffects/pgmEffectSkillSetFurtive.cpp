/*
 * Sets the furtive flag on the character object and then ends. Unlike the follow flags, which go
 * to the character state, this one goes through pgmGAcCharacter, so the subject must be a
 * character actor. The effect keeps no copy of the earlier flag and does nothing when it stops.
 */
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillSetFurtive.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetFurtive.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectSkillSetFurtive::s_classDefinition;

const char* pgmEffectSkillSetFurtive::getRegisteredName() { return "EffectSkillSetFurtive"; }

gcoGameObject* pgmEffectSkillSetFurtive::create()
{
    return CommonCore::create<pgmEffectSkillSetFurtive>("PlayGame\\pgmEffectSkillSetFurtive.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectSkillSetFurtiveRegistered =
    pgmEffectSkillSetFurtive::s_classDefinition.initWithFactory(
        &pgmEffectSkill::s_classDefinition, sizeof(pgmEffectSkillSetFurtive),
        &pgmEffectSkillSetFurtive::getRegisteredName, &pgmEffectSkillSetFurtive::create);

bool pgmEffectSkillSetFurtive::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffectSkill::bindDefinition(definition);
    m_flags |= kFlagStopSelf;
    return bound;
}

void pgmEffectSkillSetFurtive::onStart()
{
    pgmEffectSkill::onStart();
    const auto* definition = static_cast<const pliSkillEffectSetFurtive*>(m_definition);
    // fromActor turns the subject into a character; when it yields none, the flag is left alone
    // and the effect still stops.
    if (pgmGAcCharacter* character = pgmGAcCharacter::fromActor(getSubject()); character && definition)
        character->setFurtive(definition->value);
    requestStop(kStopOwnDuration);
}

void pgmEffectSkillSetFurtive::getDebugText(CommonCore::zdString& out) const
{
    const auto* definition = static_cast<const pliSkillEffectSetFurtive*>(m_definition);
    // Shows what the definition asks for, not the character's present flag; without a definition
    // it reads false.
    out.format("Invisible : %s", definition && definition->value ? "true" : "false");
}
} // namespace ZendelGame
