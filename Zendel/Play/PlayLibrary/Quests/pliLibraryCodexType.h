#pragma once
// pliLibraryCodexType: one category of the codex with its entries by name.

#include "Play/PlayLibrary/Quests/pliCodexEntryTypesDict.h"
#include "Play/PlayLibrary/Quests/pliLibraryCodexEntry.h"

namespace ZendelGame
{
#define pliLibraryCodexType_FIELDS(F)                                                                                  \
    F(0, category, zdLibEnum<pliCodexEntryTypesDict>, Required, pliCodexEntryTypesDict_FIGHTS)                         \
    F(4, entries, zdLibHashMap<zdLibArray<pliLibraryCodexEntry>>)
ZD_LIB_PLAIN_TYPE(pliLibraryCodexType, 36);
struct pliLibraryCodexType : pliLibraryCodexType_Base
{
};
} // namespace ZendelGame
