#pragma once
// pliCompanionLibrary: the root record of the companion library
// ("library_companions.zli"): the companion characters by tag and the
// companion scripts by level. The library manager makes the loaded root the
// current instance of this type; the lookups read that instance, so each
// answers null while no companion library is loaded. A found record points
// into the library image and is valid until the library is reloaded or
// unloaded. The lookups allocate nothing and report nothing.
//
// The order of "companions" is part of the data: the game state refers to a
// companion by its position in that array.

#include "Play/PlayLibrary/Characters/pliCompanion.h"
#include "Play/PlayLibrary/Characters/pliCompanionScript.h"

namespace ZendelGame
{
#define pliCompanionLibrary_FIELDS(F)                                                                                  \
    F(0, companions, zdLibHashMap<zdLibArray<pliCompanion>>)                                                           \
    F(32, companionScripts, zdLibHashMap<zdLibArray<pliCompanionScript>>)
ZD_LIB_PLAIN_TYPE(pliCompanionLibrary, 64);
struct pliCompanionLibrary : pliCompanionLibrary_Base
{
    // The companion library now loaded, or null.
    static pliCompanionLibrary* getLoaded();

    // The companion whose character tag is exactly `characterTag`
    // (case-sensitive once the hash matches), or null for a null tag, no
    // loaded library or no such companion.
    static pliCompanion* findCompanion(const char* characterTag);
    // The companion script of the level `levelId` (its file name without the
    // extension), or null as findCompanion.
    static pliCompanionScript* findCompanionScript(const char* levelId);
};
} // namespace ZendelGame
