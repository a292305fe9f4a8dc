#pragma once
// pliLibraryCharacteristicsSubBlock: one line of a character-sheet block: the
// description line that names it and further description entries. Stored as
// 20-byte records with a type word, one after another in their block.

#include "Play/PlayLibrary/Descriptions/pliDescriptionLine.h"

namespace ZendelGame
{
// "displayDisabled": the screen lists the sub-block even while it is disabled.
// "mainEntry": the line whose text names the sub-block (null when absent).
#define pliLibraryCharacteristicsSubBlock_FIELDS(F)                                                                    \
    F(4, displayDisabled, zdLibBool, Optional, true)                                                                   \
    F(8, mainEntry, zdLibSubElementPtr<pliDescriptionLine>)                                                            \
    F(12, descEntries, zdLibPtrArray<pliDescriptionEntryBase>)
ZD_LIB_VIRTUAL_TYPE(pliLibraryCharacteristicsSubBlock, 20);
struct pliLibraryCharacteristicsSubBlock : pliLibraryCharacteristicsSubBlock_Base
{
};
} // namespace ZendelGame
