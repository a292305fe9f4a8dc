/*
 * Defines the type "collision", a plain 28-byte record without methods.
 */
#include "Play/PlayLibrary/World/pliCollision.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliCollision, "collision")
} // namespace ZendelGame
