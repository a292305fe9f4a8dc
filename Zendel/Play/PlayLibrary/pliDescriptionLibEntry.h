#pragma once
// pliDescriptionLibEntry: a description line with a name, kept in the
// description library so that several owners (items, skills, the character
// sheet) share it through a pliDescriptionEntryId.

#include "Play/PlayLibrary/pliDescriptionLine.h"

namespace ZendelGame
{
#define pliDescriptionLibEntry_FIELDS(F) F(24, id, zdLibHashEntry)
ZD_LIB_DERIVED_TYPE(pliDescriptionLibEntry, pliDescriptionLine, 44);
struct pliDescriptionLibEntry : pliDescriptionLibEntry_Base
{
    // The key follows the line's fields.
    static constexpr uint32_t kLibKeyOffset = 24;

    // The entry's name (its key), or null.
    const char* getId() const { return id.getName(); }
};
} // namespace ZendelGame
