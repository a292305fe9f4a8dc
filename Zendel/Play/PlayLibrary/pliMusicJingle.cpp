/*
 * Defines the library type pliMusicJingle under the name "jingle".
 */
#include "Play/PlayLibrary/pliMusicJingle.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliMusicJingle, "jingle")
} // namespace ZendelGame
