#pragma once
// pliLookAtLibrary: the root record of the look-at library
// ("library_lookat.zli"): the shared body definitions and body restrictions,
// each keyed by its id. A character's body constraints hold either the data
// itself (a Desc) or a Link naming an entry here; the resolve operations turn
// either into the Desc to apply.
//
// The library manager makes the loaded root the current instance of this
// type; every lookup reads that instance, so each answers null while no
// look-at library is loaded. A result points into the library image and is
// valid until the library is reloaded or unloaded. The lookups allocate
// nothing and report nothing.

#include "Play/PlayLibrary/Bodies/pliBodyDefinitionEntry.h"
#include "Play/PlayLibrary/Bodies/pliBodyDefinitionLink.h"
#include "Play/PlayLibrary/Bodies/pliBodyRestrictionEntry.h"
#include "Play/PlayLibrary/Bodies/pliBodyRestrictionLink.h"

namespace ZendelGame
{
#define pliLookAtLibrary_FIELDS(F)                                                                                     \
    F(0, bodyDefinitions, zdLibHashMap<zdLibPtrArray<pliBodyDefinitionEntry>>)                                         \
    F(32, bodyRestrictions, zdLibHashMap<zdLibPtrArray<pliBodyRestrictionEntry>>)
ZD_LIB_PLAIN_TYPE(pliLookAtLibrary, 64);
struct pliLookAtLibrary : pliLookAtLibrary_Base
{
    // The look-at library now loaded, or null.
    static pliLookAtLibrary* getLoaded();

    // The body definition whose id is exactly `name` (case-sensitive once the
    // hash matches), or null for a null name, no loaded library or no such
    // definition.
    static pliBodyDefinitionDesc* findBodyDefinition(const char* name);
    // The definition a reference stands for: a Desc (an Entry included)
    // itself, a Link the library's entry of its id; null for null, for a Link
    // to an absent id and for any other kind.
    static pliBodyDefinitionDesc* resolveBodyDefinition(const pliBodyDefinitionBase* reference);

    // The same two for body restrictions, over the restriction map only.
    static pliBodyRestrictionDesc* findBodyRestriction(const char* name);
    static pliBodyRestrictionDesc* resolveBodyRestriction(const pliBodyRestrictionBase* reference);
};
} // namespace ZendelGame
