/*
 * Defines the library type the trigger volumes derive from, named dynamicTriggerShape.
 */
#include "Game/GameLibrary/gliDynamicTriggerShape.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(gliDynamicTriggerShape, "dynamicTriggerShape")
} // namespace ZendelGame
