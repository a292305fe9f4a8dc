#pragma once
// pliFootstepLibrary: the root record of the footstep library
// ("footstep_library.zli"): the footstep characters by id. The library
// manager makes the loaded root the current instance of this type; the
// lookups read that instance, so each answers null while no footstep library
// is loaded. A found record points into the library image and is valid until
// the library is reloaded or unloaded. The lookups allocate nothing and
// report nothing.

#include "Play/PlayLibrary/Bodies/pliFootstepCharacter.h"

namespace ZendelGame
{
#define pliFootstepLibrary_FIELDS(F) F(4, characters, zdLibHashMap<zdLibArray<pliFootstepCharacter>>)
ZD_LIB_VIRTUAL_TYPE(pliFootstepLibrary, 36);
struct pliFootstepLibrary : pliFootstepLibrary_Base
{
    // The footstep library now loaded, or null.
    static pliFootstepLibrary* getLoaded();

    // The footstep character whose id is exactly `id` (case-sensitive once
    // the hash matches), or null for a null id, no loaded library or no such
    // character.
    static pliFootstepCharacter* findFootstepCharacter(const char* id);
};
} // namespace ZendelGame
