#pragma once
// pliDescriptionTagLibrary: the root record of the description library
// ("library_description_tags.zli"): the description tags by id, the named
// description entries shared by items, skills and the character sheet, and
// the unit records that turn computed values into text.
//
// The library manager makes the loaded root the current instance of this
// type; every lookup reads that instance and answers null while none is
// loaded (the key functions then fall back to the "#" forms). Found records
// point into the library image and are valid until the library is reloaded.
// Nothing here allocates beyond the output strings or reports anything.

#include "Play/PlayLibrary/Descriptions/pliDescriptionLibEntry.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionTag.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionUnit.h"

namespace ZendelGame
{
#define pliDescriptionTagLibrary_FIELDS(F)                                                                             \
    F(0, descriptionTags, zdLibHashMap<zdLibArray<pliDescriptionTag>>)                                                 \
    F(32, descriptionEntries, zdLibHashMap<zdLibArray<pliDescriptionLibEntry>>)                                        \
    F(64, descriptionUnits, zdLibArray<pliDescriptionUnit>)
ZD_LIB_PLAIN_TYPE(pliDescriptionTagLibrary, 72);
struct pliDescriptionTagLibrary : pliDescriptionTagLibrary_Base
{
    // The description library now loaded, or null.
    static pliDescriptionTagLibrary* getCurrent();

    // The tag whose id is exactly `name`; null for a null name, no loaded
    // library or no such tag.
    static pliDescriptionTag* findTag(const char* name);
    // The named entry, as a line; null as findTag, or when the record found is
    // not a line.
    static pliDescriptionLine* findEntry(const char* name);
    // The line an entry stands for: a line (a named entry included) itself, an
    // entry id the named entry it names; null for null, an unknown name or
    // any other kind of entry.
    static pliDescriptionLine* resolveLine(const pliDescriptionEntryBase* entry);
    // The first unit record, in array order, of that unit; null when none.
    static pliDescriptionUnit* findUnit(pliLibEDecriptionValueUnit unit);

    // The display-name key of an id: its tag's (pliDescriptionTag::getPublicName)
    // when the loaded library has one, else "#" (unless the id begins with
    // one) and the id, upper-cased. A null or empty id leaves out as it is.
    static void getPublicName(const char* id, CommonCore::zdString& out);
    // The same key without a block: the tag's own text, or the built form
    // written into buffer (size bytes with the terminator). Null for a null
    // or empty id, or a built form that does not fit.
    static const char* findPublicName(const char* id, char* buffer, uint32_t size);
};
} // namespace ZendelGame
