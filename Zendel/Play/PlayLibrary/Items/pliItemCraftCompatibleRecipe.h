#pragma once
// pliItemCraftCompatibleRecipe: a recipe that fits a craft slot, by the id of
// a recipe item of the item library. An id naming an item that is no recipe
// fits nothing.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliItemCraftCompatibleRecipe_FIELDS(F) F(4, id, zdLibString, Required)
ZD_LIB_VIRTUAL_TYPE(pliItemCraftCompatibleRecipe, 8);
struct pliCraftRecipeItem;
struct pliItemCraftCompatibleRecipe : pliItemCraftCompatibleRecipe_Base
{
    // The recipe "id" names in the loaded item library; null when it names no
    // item or an item that is no recipe (such an entry fits nothing).
    const pliCraftRecipeItem* findRecipe() const;
};
} // namespace ZendelGame
