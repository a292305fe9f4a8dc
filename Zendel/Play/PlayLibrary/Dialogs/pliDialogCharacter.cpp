/*
 * Looks up one dialogue by name among those of a character, treating an empty name like a null
 * one.
 */
#include "Play/PlayLibrary/Dialogs/pliDialogCharacter.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDialogCharacter, "character")

pliDialog* pliDialogCharacter::findDialog(const pliDialogCharacter* character, const char* dialogName)
{
    return character && dialogName && dialogName[0] ? character->dialogs.findRecord(dialogName) : nullptr;
}
} // namespace ZendelGame
