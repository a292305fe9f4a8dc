/*
 * Defines the type "compassVector2", the float counterpart of the integer pliCompassPoint.
 */
#include "Play/PlayLibrary/World/pliCompassVector2.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliCompassVector2, "compassVector2")
} // namespace ZendelGame
