#pragma once
// pliItemCraftCompatibleRecipe: a recipe that fits a craft slot, by the id of
// a recipe item of the item library. An id naming an item that is no recipe
// fits nothing.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliItemCraftCompatibleRecipe_FIELDS(F) F(4, id, zdLibString, Required)
ZD_LIB_VIRTUAL_TYPE(pliItemCraftCompatibleRecipe, 8);
struct pliItemCraftCompatibleRecipe : pliItemCraftCompatibleRecipe_Base
{
};
} // namespace ZendelGame
