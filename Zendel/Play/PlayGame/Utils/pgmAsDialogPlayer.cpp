/*
 * Looks the class up by its registered name for each non-null object, so the dialogue player's own
 * header is not needed.
 */
#include "Play/PlayGame/Utils/pgmAsDialogPlayer.h"

#include "Game/GameCore/gcoGameObject.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"

namespace ZendelGame
{
gcoGameObject* pgmAsDialogPlayer(gcoGameObject* object)
{
    if (!object)
        return nullptr;
    const gcoGameObjectDefinition* dialogPlayer = gcoGameObjectDefinition::findByName("DialogPlayer");
    return dialogPlayer && object->isKindOf(dialogPlayer) ? object : nullptr;
}
} // namespace ZendelGame
