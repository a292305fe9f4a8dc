/*
 * Defines the library type pliDialogNodeProposition under the name "Proposition".
 */
#include "Play/PlayLibrary/Dialogs/pliDialogNodeProposition.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDialogNodeProposition, "Proposition")
} // namespace ZendelGame
