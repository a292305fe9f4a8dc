/*
 * Gives the speaker record its library type, named "Speaker".
 */
#include "Play/PlayLibrary/Dialogs/pliDialogDescSpeaker.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDialogDescSpeaker, "Speaker")
} // namespace ZendelGame
