#pragma once
// pliLibraryCharacteristicsMainEntry: a list of description entries with a
// type word. Registered so that library files holding it load; no other
// definition refers to it.

#include "Play/PlayLibrary/Descriptions/pliDescriptionEntryBase.h"

namespace ZendelGame
{
#define pliLibraryCharacteristicsMainEntry_FIELDS(F) F(4, descEntries, zdLibPtrArray<pliDescriptionEntryBase>)
ZD_LIB_VIRTUAL_TYPE(pliLibraryCharacteristicsMainEntry, 12);
struct pliLibraryCharacteristicsMainEntry : pliLibraryCharacteristicsMainEntry_Base
{
};
} // namespace ZendelGame
