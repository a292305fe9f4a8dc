#include "Game/GameCore/gcoStaticTriggerTarget.h"

namespace ZendelGame
{
gcoGameObjectDefinition gcoStaticTriggerTarget::s_classDefinition;

const char* gcoStaticTriggerTarget::getRegisteredName() { return "StaticTriggerTarget"; }

[[maybe_unused]] static const bool s_registered = gcoStaticTriggerTarget::s_classDefinition.initWithArgFactory(
    &gcoGameComponent::s_classDefinition, sizeof(gcoStaticTriggerTarget), &gcoStaticTriggerTarget::getRegisteredName,
    nullptr);
} // namespace ZendelGame
