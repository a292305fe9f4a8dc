/*
 * Defines the library type pliCraftResult under the short name "result".
 */
#include "Play/PlayLibrary/pliCraftResult.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliCraftResult, "result")
} // namespace ZendelGame
