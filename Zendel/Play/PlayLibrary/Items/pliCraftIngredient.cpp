/*
 * Instantiates the schema type of pliCraftIngredient under the name "ingredient".
 */
#include "Play/PlayLibrary/Items/pliCraftIngredient.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliCraftIngredient, "ingredient")
} // namespace ZendelGame
