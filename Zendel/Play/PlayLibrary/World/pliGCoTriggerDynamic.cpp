/*
 * Defines the type "triggerDynamic", which adds four set pointers to its base.
 */
#include "Play/PlayLibrary/World/pliGCoTriggerDynamic.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliGCoTriggerDynamic, "triggerDynamic")
} // namespace ZendelGame
