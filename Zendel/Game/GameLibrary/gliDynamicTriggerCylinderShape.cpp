/*
 * Defines the library type of the upright cylinder volume, under the name cylinderShape.
 */
#include "Game/GameLibrary/gliDynamicTriggerCylinderShape.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(gliDynamicTriggerCylinderShape, "cylinderShape")
} // namespace ZendelGame
