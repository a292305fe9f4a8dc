/*
 * Defines the type "interaction", the element type of an interaction controller's array.
 */
#include "Play/PlayLibrary/World/pliInteraction.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliInteraction, "interaction")
} // namespace ZendelGame
