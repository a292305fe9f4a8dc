/*
 * Instantiates the schema type of pliCraftEvent under the name "craftEvent".
 */
#include "Play/PlayLibrary/Items/pliCraftEvent.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliCraftEvent, "craftEvent")
} // namespace ZendelGame
