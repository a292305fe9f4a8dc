/*
 * Instantiates the schema type of pliCraftResult under the name "result".
 */
#include "Play/PlayLibrary/Items/pliCraftResult.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliCraftResult, "result")
} // namespace ZendelGame
