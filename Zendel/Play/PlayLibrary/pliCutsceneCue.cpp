/*
 * Defines the library type pliCutsceneCue under the name "cutsceneCue".
 */
#include "Play/PlayLibrary/pliCutsceneCue.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliCutsceneCue, "cutsceneCue")
} // namespace ZendelGame
