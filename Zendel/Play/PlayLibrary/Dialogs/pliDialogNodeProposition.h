#pragma once
// pliDialogNodeProposition: a line played in a run with its following Proposition siblings, each
// subject to its own conditions; after the last of the run the walk descends.

#include "Play/PlayLibrary/Dialogs/pliDialogNodeText.h"

namespace ZendelGame
{
#define pliDialogNodeProposition_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliDialogNodeProposition, pliDialogNodeText, 80);
struct pliDialogNodeProposition : pliDialogNodeProposition_Base
{
};
} // namespace ZendelGame
