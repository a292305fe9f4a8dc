#pragma once
// pliLibraryCharacteristicsBlock: one block of a character-sheet page: its
// name, its icon and its sub-blocks. Stored as 20-byte records with a type
// word, one after another in their page.

#include "Play/PlayLibrary/Characters/pliLibraryCharacteristicsSubBlock.h"

namespace ZendelGame
{
#define pliLibraryCharacteristicsBlock_FIELDS(F)                                                                       \
    F(4, name, zdLibString, Optional, "")                                                                              \
    F(8, icon, zdLibString, Optional, "")                                                                              \
    F(12, subBlocks, zdLibArray<pliLibraryCharacteristicsSubBlock>)
ZD_LIB_VIRTUAL_TYPE(pliLibraryCharacteristicsBlock, 20);
struct pliLibraryCharacteristicsBlock : pliLibraryCharacteristicsBlock_Base
{
};
} // namespace ZendelGame
