/*
 * Defines the type "compassPoint", two required integers in 8 bytes.
 */
#include "Play/PlayLibrary/World/pliCompassPoint.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliCompassPoint, "compassPoint")
} // namespace ZendelGame
