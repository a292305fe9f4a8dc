#pragma once
// pliCraftIngredient: units of an item that crafting a recipe consumes.

#include "Play/PlayLibrary/Items/pliCraftRecipeElementBase.h"

namespace ZendelGame
{
#define pliCraftIngredient_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliCraftIngredient, pliCraftRecipeElementBase, 12);
struct pliCraftIngredient : pliCraftIngredient_Base
{
};
} // namespace ZendelGame
