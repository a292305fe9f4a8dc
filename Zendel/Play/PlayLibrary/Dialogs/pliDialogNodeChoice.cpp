/*
 * Defines the library type pliDialogNodeChoice under the name "Choice".
 */
#include "Play/PlayLibrary/Dialogs/pliDialogNodeChoice.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDialogNodeChoice, "Choice")
} // namespace ZendelGame
