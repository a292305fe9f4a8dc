/*
 * Registers the type of a level's music record, tagged "level".
 */
#include "Play/PlayLibrary/Sound/pliMusicLevel.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliMusicLevel, "level")
} // namespace ZendelGame
