#pragma once
// pliBodyRestrictionEntry: a body restriction as the look-at library stores it:
// the data of a pliBodyRestrictionDesc followed by its key, "id_restriction".

#include "Play/PlayLibrary/Bodies/pliBodyRestrictionDesc.h"

namespace ZendelGame
{
#define pliBodyRestrictionEntry_FIELDS(F) F(12, id_restriction, zdLibHashEntry)
ZD_LIB_DERIVED_TYPE(pliBodyRestrictionEntry, pliBodyRestrictionDesc, 32);
struct pliBodyRestrictionEntry : pliBodyRestrictionEntry_Base
{
    // The key follows the Desc's fields rather than the type word.
    static constexpr uint32_t kLibKeyOffset = 12;

    const char* getId() const { return id_restriction.getName(); }
};
} // namespace ZendelGame
