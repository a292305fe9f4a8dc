#pragma once
// pliLibraryCharacteristicsType: one page of the character sheet: its
// category and its blocks. The library holds the pages by position (the page
// at index n serves category n), as plain 12-byte records.

#include "Play/PlayLibrary/Characters/pliCharacteristicsEntryTypesDict.h"
#include "Play/PlayLibrary/Characters/pliLibraryCharacteristicsBlock.h"

namespace ZendelGame
{
#define pliLibraryCharacteristicsType_FIELDS(F)                                                                        \
    F(0, category, zdLibEnum<pliCharacteristicsEntryTypesDict>, Required, pliCharacteristicsEntryTypesDict_ATTRIBUTES) \
    F(4, blocks, zdLibArray<pliLibraryCharacteristicsBlock>)
ZD_LIB_PLAIN_TYPE(pliLibraryCharacteristicsType, 12);
struct pliLibraryCharacteristicsType : pliLibraryCharacteristicsType_Base
{
};
} // namespace ZendelGame
