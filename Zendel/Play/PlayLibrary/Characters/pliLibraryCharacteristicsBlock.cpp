/*
 * Defines the library type of character-sheet blocks, under the name "block".
 */
#include "Play/PlayLibrary/Characters/pliLibraryCharacteristicsBlock.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliLibraryCharacteristicsBlock, "block")
} // namespace ZendelGame
