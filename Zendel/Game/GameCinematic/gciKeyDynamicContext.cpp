/*
 * Registers the context base class as abstract, directly under gcoGameObject and without a
 * factory; concrete contexts are constructed with the key they belong to.
 */
#include "Game/GameCinematic/gciKeyDynamicContext.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyDynamicContext::s_classDefinition;

const char* gciKeyDynamicContext::getRegisteredName() { return "KeyDynamicContext"; }

[[maybe_unused]] static const bool s_keyDynamicContextRegistered = gciKeyDynamicContext::s_classDefinition.initAbstract(
    &gcoGameObject::s_classDefinition, sizeof(gciKeyDynamicContext), &gciKeyDynamicContext::getRegisteredName);
} // namespace ZendelGame
