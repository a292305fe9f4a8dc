/*
 * Gives the cue record its library type, named "dialogCue".
 */
#include "Play/PlayLibrary/Dialogs/pliDialogCue.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDialogCue, "dialogCue")
} // namespace ZendelGame
