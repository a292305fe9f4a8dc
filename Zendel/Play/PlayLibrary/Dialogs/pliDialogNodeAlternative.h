#pragma once
// pliDialogNodeAlternative: a line after which the walk always descends, like a plain line.

#include "Play/PlayLibrary/Dialogs/pliDialogNodeText.h"

namespace ZendelGame
{
#define pliDialogNodeAlternative_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliDialogNodeAlternative, pliDialogNodeText, 80);
struct pliDialogNodeAlternative : pliDialogNodeAlternative_Base
{
};
} // namespace ZendelGame
