#pragma once
// pliItemCraftRecyclingResultsFromRecipe: recycling yields every ingredient of
// the recipe "id", "countMultiplier" times its count (truncated towards zero),
// each with the ingredient item's recycling chance.

#include "Play/PlayLibrary/Items/pliItemCraftRecyclingResult.h"

namespace ZendelGame
{
#define pliItemCraftRecyclingResultsFromRecipe_FIELDS(F) F(8, countMultiplier, zdLibFloat, Optional, 1.0f)
ZD_LIB_DERIVED_TYPE(pliItemCraftRecyclingResultsFromRecipe, pliItemCraftRecyclingResult, 12);
struct pliItemCraftRecyclingResultsFromRecipe : pliItemCraftRecyclingResultsFromRecipe_Base
{
    // The units that come back of an ingredient of `count` units:
    // countMultiplier times count, truncated towards zero (never negative).
    uint32_t getRecycledCount(uint32_t count) const;
};
} // namespace ZendelGame
