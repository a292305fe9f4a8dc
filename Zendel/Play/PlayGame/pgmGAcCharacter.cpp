#include "Play/PlayGame/pgmGAcCharacter.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGAcCharacter::s_classDefinition;

const char* pgmGAcCharacter::getRegisteredName() { return "PlayCharacter"; }

gcoGameObject* pgmGAcCharacter::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcCharacter>(handle, "PlayGame\\pgmGAcCharacter.h", __LINE__);
}

pgmGAcCharacter* pgmGAcCharacter::fromActor(gcoGameObject* object) { return gcoInstanceAs<pgmGAcCharacter>(object); }

[[maybe_unused]] static const bool s_registered = pgmGAcCharacter::s_classDefinition.initWithArgFactory(
    &gcoGameActor::s_classDefinition, sizeof(pgmGAcCharacter), &pgmGAcCharacter::getRegisteredName,
    &pgmGAcCharacter::createWithArg);
} // namespace ZendelGame
