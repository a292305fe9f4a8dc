/*
 * Defines the library type pliMusicNextMusicExplo under the name "nextMusicExplo".
 */
#include "Play/PlayLibrary/pliMusicNextMusicExplo.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliMusicNextMusicExplo, "nextMusicExplo")
} // namespace ZendelGame
