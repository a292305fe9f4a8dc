/*
 * Defines the library type pliMusicEngaged under the name "engaged".
 */
#include "Play/PlayLibrary/pliMusicEngaged.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliMusicEngaged, "engaged")
} // namespace ZendelGame
