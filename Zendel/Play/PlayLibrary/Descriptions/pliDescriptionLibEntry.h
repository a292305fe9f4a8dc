#pragma once
// pliDescriptionLibEntry: a description line with a name, kept in the
// description library so that several owners (items, skills, the character
// sheet) share it through a pliDescriptionEntryId.

#include "Play/PlayLibrary/Descriptions/pliDescriptionLine.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionLineResult.h"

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

    // Evaluates `entry` (a line, a library entry or an entry id) for the
    // context into `out` (see pliDescriptionLineResult::evaluate).
    static void evaluate(const pliDescriptionEntryBase* entry, const pliConditionContext& context,
                         pliDescriptionLineResult& out)
    {
        out.evaluate(entry, context);
    }
};
} // namespace ZendelGame
