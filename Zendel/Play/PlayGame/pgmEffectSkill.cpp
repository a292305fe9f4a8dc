/*
 * Registers the class under "EffectSkill" with pgmEffect's definition as its parent, and reads the
 * subject through the context.
 */
#include "Play/PlayGame/pgmEffectSkill.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/pgmEffectInstanceContext.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectSkill::s_classDefinition;

const char* pgmEffectSkill::getRegisteredName() { return "EffectSkill"; }

gcoGameObject* pgmEffectSkill::create()
{
    return CommonCore::create<pgmEffectSkill>("PlayGame\\pgmEffectSkill.cpp", __LINE__);
}

// Must stay below s_classDefinition: statics of one source file are initialised in the order they
// are defined.
[[maybe_unused]] static const bool s_registered = pgmEffectSkill::s_classDefinition.initWithFactory(
    &pgmEffect::s_classDefinition, sizeof(pgmEffectSkill), &pgmEffectSkill::getRegisteredName, &pgmEffectSkill::create);

gcoGameActor* pgmEffectSkill::getSubject() const { return m_context ? m_context->getSubject() : nullptr; }
} // namespace ZendelGame
