/*
 * Defines the type "pliCrossObjectWay", which holds nothing but a marker array.
 */
#include "Play/PlayLibrary/World/pliCrossObjectWay.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliCrossObjectWay, "pliCrossObjectWay")
} // namespace ZendelGame
