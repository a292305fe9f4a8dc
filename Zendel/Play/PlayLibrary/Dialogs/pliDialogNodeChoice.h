#pragma once
// pliDialogNodeChoice: an answer the player picks: when a node's first child is a Choice,
// the dialogue waits and offers the Choice children whose conditions hold.

#include "Play/PlayLibrary/Dialogs/pliDialogNodeText.h"

namespace ZendelGame
{
#define pliDialogNodeChoice_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliDialogNodeChoice, pliDialogNodeText, 80);
struct pliDialogNodeChoice : pliDialogNodeChoice_Base
{
};
} // namespace ZendelGame
