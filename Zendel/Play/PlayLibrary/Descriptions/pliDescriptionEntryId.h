#pragma once
// pliDescriptionEntryId: a description entry that stands for a named, shared
// line of the description library (pliDescriptionLibEntry), by its name.

#include "Play/PlayLibrary/Descriptions/pliDescriptionEntryBase.h"

namespace ZendelGame
{
#define pliDescriptionEntryId_FIELDS(F) F(8, id, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(pliDescriptionEntryId, pliDescriptionEntryBase, 12);
struct pliDescriptionEntryId : pliDescriptionEntryId_Base
{
};
} // namespace ZendelGame
