#pragma once
// pliCraftResult: units of an item that crafting a recipe produces.

#include "Play/PlayLibrary/Items/pliCraftRecipeElementBase.h"

namespace ZendelGame
{
#define pliCraftResult_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliCraftResult, pliCraftRecipeElementBase, 12);
struct pliCraftResult : pliCraftResult_Base
{
};
} // namespace ZendelGame
