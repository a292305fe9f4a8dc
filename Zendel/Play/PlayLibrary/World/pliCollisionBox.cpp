/*
 * Defines the type "collisionBox", whose three vectors fill 48 bytes.
 */
#include "Play/PlayLibrary/World/pliCollisionBox.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliCollisionBox, "collisionBox")
} // namespace ZendelGame
