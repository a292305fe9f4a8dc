/*
 * Defines the library type of character-sheet pages, under the name "type".
 */
#include "Play/PlayLibrary/Characters/pliLibraryCharacteristicsType.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliLibraryCharacteristicsType, "type")
} // namespace ZendelGame
