/*
 * Writes the definition's boolean into the can-follow flag of the character's state, once, and
 * then ends. The flag belongs to pgmCharacterState and no former value is saved, so the end of the
 * effect changes nothing. Registration, binding and the closing stop request work together as in
 * the other effects that act once.
 */
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkillSetCanFollow.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetCanFollow.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectSkillSetCanFollow::s_classDefinition;

const char* pgmEffectSkillSetCanFollow::getRegisteredName() { return "EffectSkillSetCanFollow"; }

gcoGameObject* pgmEffectSkillSetCanFollow::create()
{
    return CommonCore::create<pgmEffectSkillSetCanFollow>("PlayGame\\pgmEffectSkillSetCanFollow.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectSkillSetCanFollowRegistered =
    pgmEffectSkillSetCanFollow::s_classDefinition.initWithFactory(
        &pgmEffectSkill::s_classDefinition, sizeof(pgmEffectSkillSetCanFollow),
        &pgmEffectSkillSetCanFollow::getRegisteredName, &pgmEffectSkillSetCanFollow::create);

bool pgmEffectSkillSetCanFollow::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffectSkill::bindDefinition(definition);
    m_flags |= kFlagStopSelf;
    return bound;
}

void pgmEffectSkillSetCanFollow::onStart()
{
    pgmEffectSkill::onStart();
    const auto* definition = static_cast<const pliSkillEffectSetCanFollow*>(m_definition);
    // The value is passed on as it is, so the same effect can allow following or forbid it.
    if (pgmCharacterState* state = getSubjectState(); state && definition)
        state->setCanFollow(definition->value);
    // Also asked for when nothing was written, so the effect does not stay on a subject without a
    // state.
    requestStop(kStopOwnDuration);
}

void pgmEffectSkillSetCanFollow::getDebugText(CommonCore::zdString& out) const { out = "CAN FOLLOW : TRUE"; }
} // namespace ZendelGame
