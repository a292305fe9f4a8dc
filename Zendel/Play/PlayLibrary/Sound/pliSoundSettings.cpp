/*
 * Registers the actor sound settings type, tagged with its own name.
 */
#include "Play/PlayLibrary/Sound/pliSoundSettings.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSoundSettings, "pliSoundSettings")
} // namespace ZendelGame
