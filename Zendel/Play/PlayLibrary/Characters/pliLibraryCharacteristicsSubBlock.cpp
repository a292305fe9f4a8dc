/*
 * Defines the library type of the sub-blocks, under the name "subBlock".
 */
#include "Play/PlayLibrary/Characters/pliLibraryCharacteristicsSubBlock.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliLibraryCharacteristicsSubBlock, "subBlock")
} // namespace ZendelGame
