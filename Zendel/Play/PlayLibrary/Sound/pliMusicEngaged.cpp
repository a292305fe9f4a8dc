/*
 * Registers the engaged-fight music type under the tag "engaged".
 */
#include "Play/PlayLibrary/Sound/pliMusicEngaged.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliMusicEngaged, "engaged")
} // namespace ZendelGame
