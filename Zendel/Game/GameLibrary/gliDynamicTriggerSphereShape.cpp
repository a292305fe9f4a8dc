/*
 * Defines the library type of the spherical volume, under the name sphereShape.
 */
#include "Game/GameLibrary/gliDynamicTriggerSphereShape.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(gliDynamicTriggerSphereShape, "sphereShape")
} // namespace ZendelGame
