#pragma once
// pliCraftRecipeElementBase: units of an item (by id) that a recipe consumes
// (pliCraftIngredient) or produces (pliCraftResult).

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliCraftRecipeElementBase_FIELDS(F)                                                                            \
    F(4, id, zdLibString, Required)                                                                                    \
    F(8, count, zdLibUnsignedInt, Optional, 1u)
ZD_LIB_VIRTUAL_TYPE(pliCraftRecipeElementBase, 12);
struct pliCraftRecipeElementBase : pliCraftRecipeElementBase_Base
{
};
} // namespace ZendelGame
