/*
 * Defines the library type pliLibraryCharacteristicsMainEntry, under the name "mainEntry".
 */
#include "Play/PlayLibrary/Characters/pliLibraryCharacteristicsMainEntry.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliLibraryCharacteristicsMainEntry, "mainEntry")
} // namespace ZendelGame
