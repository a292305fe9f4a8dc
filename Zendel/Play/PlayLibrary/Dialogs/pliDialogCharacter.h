#pragma once
// pliDialogCharacter: the dialogues of one character, keyed by the
// character's name; its dialogues are keyed by theirs.

#include "Play/PlayLibrary/Dialogs/pliDialog.h"

namespace ZendelGame
{
#define pliDialogCharacter_FIELDS(F)                                                                                   \
    F(0, name, zdLibHashEntry)                                                                                         \
    F(20, dialogs, zdLibHashMap<zdLibArray<pliDialog>>)
ZD_LIB_PLAIN_TYPE(pliDialogCharacter, 52);
struct pliDialogCharacter : pliDialogCharacter_Base
{
    const char* getName() const { return name.getName(); }

    // The dialogue of exactly that name, or null (null character or name).
    static pliDialog* findDialog(const pliDialogCharacter* character, const char* dialogName);
};
} // namespace ZendelGame
