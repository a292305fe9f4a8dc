/*
 * Defines the library type of a trigger's mask and volume, named dynamicTriggerSettings.
 */
#include "Game/GameLibrary/gliDynamicTriggerSettings.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(gliDynamicTriggerSettings, "dynamicTriggerSettings")
} // namespace ZendelGame
