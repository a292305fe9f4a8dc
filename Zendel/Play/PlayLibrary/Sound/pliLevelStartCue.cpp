/*
 * Defines the pliLevelStartCue library type, with "levelStartCue" as its name text.
 */
#include "Play/PlayLibrary/Sound/pliLevelStartCue.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliLevelStartCue, "levelStartCue")
} // namespace ZendelGame
