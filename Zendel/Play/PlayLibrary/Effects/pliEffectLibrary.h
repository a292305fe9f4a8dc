#pragma once
// pliEffectLibrary: the root record of the effect library
// ("library_effects.zli"): the named effect sets of the game, keyed by name,
// stored in file order. The library manager makes the loaded root the
// current instance of this type; every lookup reads that instance, so each
// answers from the most recently loaded file, and null (or nothing) while no
// effect library is loaded. A found entry points into the library image and
// is valid until the library is reloaded or unloaded.
//
// Names are case-sensitive: names that differ only in letter case share
// their hash but are different entries.

#include "Play/PlayLibrary/Effects/pliEffectLibraryEntry.h"

namespace CommonCore
{
class zdResourceHandler;
}

namespace ZendelGame
{
#define pliEffectLibrary_FIELDS(F) F(0, effects, zdLibHashMap<zdLibArray<pliEffectLibraryEntry>>)
ZD_LIB_PLAIN_TYPE(pliEffectLibrary, 32);
struct pliEffectLibrary : pliEffectLibrary_Base
{
    static constexpr const char* kFileName = "library_effects.zli";

    // The effect library now loaded, or null.
    static pliEffectLibrary* getCurrent();

    // The entry whose name is exactly `name`, or null for a null name, no
    // loaded library or no such entry. Allocates nothing.
    static pliEffectLibraryEntry* findEntry(const char* name);
    // findEntry over the first `length` characters of `name` (0: all of it).
    static pliEffectLibraryEntry* find(const char* name, uint32_t length);

    // Hands the files of every entry, in entry order, to `handler` (see
    // pliEffect::collectResourcesFrom); nothing without a loaded library.
    static void collectAllResources(CommonCore::zdResourceHandler& handler);
    // The files of the entry named `name`; nothing when it is not found.
    static void collectEntryResources(CommonCore::zdResourceHandler& handler, const char* name);
};
} // namespace ZendelGame
