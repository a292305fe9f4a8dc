#pragma once
// pliEffectLibraryEntry: a named effect set of the effect library. The name
// ("id_effect") is the key of the library's map; indirections name entries
// by it.

#include "Play/PlayLibrary/Effects/pliEffectSet.h"

namespace ZendelGame
{
#define pliEffectLibraryEntry_FIELDS(F) F(56, id_effect, zdLibHashEntry)
ZD_LIB_DERIVED_TYPE(pliEffectLibraryEntry, pliEffectSet, 76);
struct pliEffectLibraryEntry : pliEffectLibraryEntry_Base
{
    static constexpr uint32_t kLibKeyOffset = 56;

    // The entry's name, or null.
    const char* getName() const { return id_effect.getName(); }
};
} // namespace ZendelGame
