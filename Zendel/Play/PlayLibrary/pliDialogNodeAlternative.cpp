/*
 * Defines the library type pliDialogNodeAlternative under the capitalised name "Alternative".
 */
#include "Play/PlayLibrary/pliDialogNodeAlternative.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDialogNodeAlternative, "Alternative")
} // namespace ZendelGame
