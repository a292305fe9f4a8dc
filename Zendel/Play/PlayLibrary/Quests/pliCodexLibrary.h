#pragma once
// pliCodexLibrary: the root record of the codex library
// ("library_codex.zli"): three categories (FIGHTS, CHARACTERS, PLACES, in
// that order at indices 0 to 2), each with its entries by name. The lookups
// read the loaded instance (null or 0 while none is loaded) and return
// pointers into the image, valid until the library is reloaded.

#include "Common/CommonCore/zdVector.h"
#include "Play/PlayLibrary/Quests/pliLibraryCodexType.h"

namespace ZendelGame
{
#define pliCodexLibrary_FIELDS(F) F(0, types, zdLibArray<pliLibraryCodexType>)
ZD_LIB_PLAIN_TYPE(pliCodexLibrary, 8);
struct pliCodexLibrary : pliCodexLibrary_Base
{
    static constexpr const char* kFileName = "library_codex.zli";
    static constexpr uint32_t kCategoryCount = 3;

    static pliCodexLibrary* getLoaded();

    // The number of entries of the category; 0 for no category (3) or a
    // category the library does not hold.
    static uint32_t getEntryCount(uint32_t category);
    // Entry number index of the category in array order, or null.
    static pliLibraryCodexEntry* getEntry(uint32_t category, uint32_t index);
    // The entry of that name in the first category that has one, or null.
    static pliLibraryCodexEntry* findEntry(const char* name);
    // Appends every entry whose event is eventName and whose event parameter
    // is parameter (exact texts; null and empty are equal), in category and
    // array order. Nothing for a null or empty event name. False when the
    // host refuses the vector's growth (what was appended stays).
    static bool collectEntriesForEvent(const char* eventName, const char* parameter,
                                       CommonCore::zdVector<pliLibraryCodexEntry*>& out);

private:
    static pliLibraryCodexType* getType(uint32_t category);
};
} // namespace ZendelGame
