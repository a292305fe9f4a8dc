/*
 * Defines separate metadata for pliAnimatedObject, distinguishing it from its base
 * pliInteractiveObject.
 */
#include "Play/PlayLibrary/Actions/pliAnimatedObject.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliAnimatedObject, "animatedObject")
} // namespace ZendelGame
