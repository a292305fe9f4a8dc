/*
 * Instantiates the schema type of pliCraftRecipeElementBase under the name "recipeElementBase".
 */
#include "Play/PlayLibrary/Items/pliCraftRecipeElementBase.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliCraftRecipeElementBase, "recipeElementBase")
} // namespace ZendelGame
