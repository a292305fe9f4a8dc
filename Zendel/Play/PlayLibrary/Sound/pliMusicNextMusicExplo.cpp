/*
 * Registers the after-fight exploration music type under the tag "nextMusicExplo".
 */
#include "Play/PlayLibrary/Sound/pliMusicNextMusicExplo.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliMusicNextMusicExplo, "nextMusicExplo")
} // namespace ZendelGame
