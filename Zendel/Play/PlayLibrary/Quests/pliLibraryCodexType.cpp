/*
 * Defines the library type for codex categories, under the name "type".
 */
#include "Play/PlayLibrary/Quests/pliLibraryCodexType.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliLibraryCodexType, "type")
} // namespace ZendelGame
