/*
 * Copies one boolean from the definition into the character's state and ends. The flag lives in
 * pgmCharacterState, not in the effect, so it outlasts the effect, and a second effect with the
 * opposite value is needed to turn it round. bindDefinition prepares the self-stop that onStart
 * asks for as its last step.
 */
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillSetCanBeFollowed.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetCanBeFollowed.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectSkillSetCanBeFollowed::s_classDefinition;

const char* pgmEffectSkillSetCanBeFollowed::getRegisteredName() { return "EffectSkillSetCanBeFollowed"; }

gcoGameObject* pgmEffectSkillSetCanBeFollowed::create()
{
    return CommonCore::create<pgmEffectSkillSetCanBeFollowed>("PlayGame\\pgmEffectSkillSetCanBeFollowed.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectSkillSetCanBeFollowedRegistered =
    pgmEffectSkillSetCanBeFollowed::s_classDefinition.initWithFactory(
        &pgmEffectSkill::s_classDefinition, sizeof(pgmEffectSkillSetCanBeFollowed),
        &pgmEffectSkillSetCanBeFollowed::getRegisteredName, &pgmEffectSkillSetCanBeFollowed::create);

bool pgmEffectSkillSetCanBeFollowed::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffectSkill::bindDefinition(definition);
    m_flags |= kFlagStopSelf;
    return bound;
}

void pgmEffectSkillSetCanBeFollowed::onStart()
{
    pgmEffectSkill::onStart();
    const auto* definition = static_cast<const pliSkillEffectSetCanBeFollowed*>(m_definition);
    // The state and the definition are tested together, so a subject without a character state is
    // passed over.
    if (pgmCharacterState* state = getSubjectState(); state && definition)
        state->setCanBeFollowed(definition->value);
    // Requested after the write and on each path, with or without a state to change.
    requestStop(kStopOwnDuration);
}

void pgmEffectSkillSetCanBeFollowed::getDebugText(CommonCore::zdString& out) const
{
    const auto* definition = static_cast<const pliSkillEffectSetCanBeFollowed*>(m_definition);
    // A missing definition prints as false, the same as a definition whose value is false.
    out.format("CAN BE FOLLOWED : %s", definition && definition->value ? "true" : "false");
}
} // namespace ZendelGame
