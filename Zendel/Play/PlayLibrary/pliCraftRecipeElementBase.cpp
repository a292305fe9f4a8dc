/*
 * Defines the library type pliCraftRecipeElementBase under the name "recipeElementBase".
 */
#include "Play/PlayLibrary/pliCraftRecipeElementBase.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliCraftRecipeElementBase, "recipeElementBase")
} // namespace ZendelGame
