#pragma once
// pliEquipmentDefaultSet: a set of equipment a character wears: its naked
// set, its default set and the sets it cycles through. Stored as 16-byte
// records with a type word.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
// The fields after the type word belong to the equipment definitions; until
// they are declared here the record carries them as opaque words, copied and
// loaded unchanged.
#define pliEquipmentDefaultSet_FIELDS(F)
ZD_LIB_VIRTUAL_TYPE(pliEquipmentDefaultSet, 16);
struct pliEquipmentDefaultSet : pliEquipmentDefaultSet_Base
{
    uint32_t m_fields[3];
};
} // namespace ZendelGame
