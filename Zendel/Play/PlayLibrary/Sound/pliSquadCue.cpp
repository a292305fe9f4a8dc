/*
 * Registers the type of a squad's music cue, tagged "squadCue".
 */
#include "Play/PlayLibrary/Sound/pliSquadCue.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSquadCue, "squadCue")
} // namespace ZendelGame
