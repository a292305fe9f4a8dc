/*
 * Defines the library type pliItemCraftCompatibleRecipe under the name "compatibleRecipe".
 */
#include "Play/PlayLibrary/pliItemCraftCompatibleRecipe.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliItemCraftCompatibleRecipe, "compatibleRecipe")
} // namespace ZendelGame
