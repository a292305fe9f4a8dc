#pragma once
// pliEquipmentSetEntry: one entry of an equipment set: an item id text as an
// item identifier reads it (one id, or an item and its upgrades joined by
// "#").

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliEquipmentSetEntry_FIELDS(F) F(4, id, zdLibString, Required)
ZD_LIB_VIRTUAL_TYPE(pliEquipmentSetEntry, 8);
struct pliEquipmentSetEntry : pliEquipmentSetEntry_Base
{
};
} // namespace ZendelGame
