/*
 * Registers the won-fight jingle type under the tag "jingle".
 */
#include "Play/PlayLibrary/Sound/pliMusicJingle.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliMusicJingle, "jingle")
} // namespace ZendelGame
