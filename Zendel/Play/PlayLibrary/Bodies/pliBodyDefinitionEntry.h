#pragma once
// pliBodyDefinitionEntry: a body definition as the look-at library stores it:
// the data of a pliBodyDefinitionDesc followed by its key, "id_definition".

#include "Play/PlayLibrary/Bodies/pliBodyDefinitionDesc.h"

namespace ZendelGame
{
#define pliBodyDefinitionEntry_FIELDS(F) F(12, id_definition, zdLibHashEntry)
ZD_LIB_DERIVED_TYPE(pliBodyDefinitionEntry, pliBodyDefinitionDesc, 32);
struct pliBodyDefinitionEntry : pliBodyDefinitionEntry_Base
{
    // The key follows the Desc's fields rather than the type word.
    static constexpr uint32_t kLibKeyOffset = 12;

    const char* getId() const { return id_definition.getName(); }
};
} // namespace ZendelGame
