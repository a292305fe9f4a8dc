/*
 * Gives the stage description its library type, named "Description".
 */
#include "Play/PlayLibrary/Dialogs/pliDialogDescription.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDialogDescription, "Description")
} // namespace ZendelGame
