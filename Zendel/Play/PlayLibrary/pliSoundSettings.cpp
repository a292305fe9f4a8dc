/*
 * Defines the library type pliSoundSettings under its own type name.
 */
#include "Play/PlayLibrary/pliSoundSettings.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSoundSettings, "pliSoundSettings")
} // namespace ZendelGame
