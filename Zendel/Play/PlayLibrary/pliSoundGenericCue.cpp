/*
 * Defines the library type pliSoundGenericCue under the name "cue".
 */
#include "Play/PlayLibrary/pliSoundGenericCue.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSoundGenericCue, "cue")
} // namespace ZendelGame
