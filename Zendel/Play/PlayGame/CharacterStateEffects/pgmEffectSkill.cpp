/*
 * Gives the character effects their shared way from an effect to the characters it concerns. The
 * context yields the subject and the launcher as actors, and the other lookups convert those into
 * a character state or a character. Without a context both actors are null, and that null is
 * handed on to the conversions.
 */
#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkill.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdEnumDictionary.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectSkill::s_classDefinition;

const char* pgmEffectSkill::getRegisteredName() { return "EffectSkill"; }

gcoGameObject* pgmEffectSkill::create()
{
    return CommonCore::create<pgmEffectSkill>("PlayGame\\pgmEffectSkill.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectSkillRegistered = pgmEffectSkill::s_classDefinition.initWithFactory(
    &pgmEffect::s_classDefinition, sizeof(pgmEffectSkill), &pgmEffectSkill::getRegisteredName, &pgmEffectSkill::create);

gcoGameActor* pgmEffectSkill::getSubject() const { return m_context ? m_context->getSubject() : nullptr; }

gcoGameActor* pgmEffectSkill::getLauncher() const { return m_context ? m_context->getOwner() : nullptr; }

pgmCharacterState* pgmEffectSkill::getSubjectState() const { return pgmGetCharacterState(getSubject()); }

pgmGAcCharacter* pgmEffectSkill::getSubjectCharacter() const { return pgmGAcCharacter::fromActor(getSubject()); }

pgmGAcCharacter* pgmEffectSkill::getLauncherCharacter() const { return pgmGAcCharacter::fromActor(getLauncher()); }

// The ratio has to be read before the attribute is touched: at life 50 of 100 it is 0.5, and a
// maximum raised to 200 then gives life 100, not 50.
void pgmEffectSkill::refreshAttributes(pgmCharacterState& state, float lifeRatio)
{
    state.refreshAttributesKeepingLife(lifeRatio);
}

const char* pgmEffectSkill::attributeName(int32_t attribute)
{
    const char* name = CommonCore::findEnumNameByValue(pliLibECharacterAttributeEnumDict, attribute);
    // The fallback keeps null out of the %s of a debug text.
    return name ? name : "UNKNOWN";
}
} // namespace ZendelGame
