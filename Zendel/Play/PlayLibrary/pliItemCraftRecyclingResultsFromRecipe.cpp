/*
 * Defines the library type pliItemCraftRecyclingResultsFromRecipe under the name
 * "resultsFromRecipe".
 */
#include "Play/PlayLibrary/pliItemCraftRecyclingResultsFromRecipe.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliItemCraftRecyclingResultsFromRecipe, "resultsFromRecipe")
} // namespace ZendelGame
