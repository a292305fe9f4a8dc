/*
 * Defines the library type for codex entries, under the name "entry".
 */
#include "Play/PlayLibrary/Quests/pliLibraryCodexEntry.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliLibraryCodexEntry, "entry")
} // namespace ZendelGame
