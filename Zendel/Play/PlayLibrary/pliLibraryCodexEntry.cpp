/*
 * Defines the library type pliLibraryCodexEntry under the name "entry".
 */
#include "Play/PlayLibrary/pliLibraryCodexEntry.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliLibraryCodexEntry, "entry")
} // namespace ZendelGame
