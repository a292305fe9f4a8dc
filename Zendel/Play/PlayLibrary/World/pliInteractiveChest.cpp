/*
 * Defines the type "interactiveChest", which has the same 100-byte size as its base.
 */
#include "Play/PlayLibrary/World/pliInteractiveChest.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliInteractiveChest, "interactiveChest")
} // namespace ZendelGame
