#pragma once
// pliEquipmentSet: a named equipment set of the equipment library.

#include "Play/PlayLibrary/Items/pliEquipmentSetDesc.h"

namespace ZendelGame
{
#define pliEquipmentSet_FIELDS(F) F(12, id, zdLibHashEntry)
ZD_LIB_DERIVED_TYPE(pliEquipmentSet, pliEquipmentSetDesc, 32);
struct pliEquipmentSet : pliEquipmentSet_Base
{
    // The key follows the set's items.
    static constexpr uint32_t kLibKeyOffset = 12;

    // The set's name (its key), or null.
    const char* getId() const { return id.getName(); }
};
} // namespace ZendelGame
