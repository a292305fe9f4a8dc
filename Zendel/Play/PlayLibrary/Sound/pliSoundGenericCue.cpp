/*
 * Registers the type of a generic music cue, tagged "cue".
 */
#include "Play/PlayLibrary/Sound/pliSoundGenericCue.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSoundGenericCue, "cue")
} // namespace ZendelGame
