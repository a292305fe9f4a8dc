#include "Play/PlayGame/pgmCharacterState.h"

#include "Common/CommonCore/zdCommonCore.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmCharacterState::s_classDefinition;

const char* pgmCharacterState::getRegisteredName() { return "CharacterState"; }

gcoGameObject* pgmCharacterState::createWithArg(uintptr_t id)
{
    return CommonCore::create<pgmCharacterState>("PlayGame\\pgmCharacterState.h", __LINE__,
                                                 static_cast<Zendel::zdiEngineId>(id));
}

[[maybe_unused]] static const bool s_registered = pgmCharacterState::s_classDefinition.initWithArgFactory(
    &gcoGameComponent::s_classDefinition, sizeof(pgmCharacterState), &pgmCharacterState::getRegisteredName,
    &pgmCharacterState::createWithArg);
} // namespace ZendelGame
