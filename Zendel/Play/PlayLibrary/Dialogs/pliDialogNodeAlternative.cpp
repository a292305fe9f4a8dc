/*
 * Defines the library type pliDialogNodeAlternative under the name "Alternative".
 */
#include "Play/PlayLibrary/Dialogs/pliDialogNodeAlternative.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDialogNodeAlternative, "Alternative")
} // namespace ZendelGame
