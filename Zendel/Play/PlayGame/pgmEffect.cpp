/*
 * Registers pgmEffect as a kind of gcoGameObject under the name "Effect", with create as its
 * factory, during the static initialisation of the program.
 */
#include "Play/PlayGame/pgmEffect.h"

#include "Common/CommonCore/zdCommonCore.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffect::s_classDefinition;

const char* pgmEffect::getRegisteredName() { return "Effect"; }

gcoGameObject* pgmEffect::create() { return CommonCore::create<pgmEffect>("PlayGame\\pgmEffect.h", __LINE__); }

[[maybe_unused]] static const bool s_registered = pgmEffect::s_classDefinition.initWithFactory(
    &gcoGameObject::s_classDefinition, sizeof(pgmEffect), &pgmEffect::getRegisteredName, &pgmEffect::create);
} // namespace ZendelGame
