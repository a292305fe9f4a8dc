/*
 * Defines the pliCutsceneCue library type, with "cutsceneCue" as its name text.
 */
#include "Play/PlayLibrary/Sound/pliCutsceneCue.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliCutsceneCue, "cutsceneCue")
} // namespace ZendelGame
