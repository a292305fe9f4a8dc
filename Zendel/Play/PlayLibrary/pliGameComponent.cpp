/*
 * Defines the library type pliGameComponent under its own class name.
 */
#include "Play/PlayLibrary/pliGameComponent.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliGameComponent, "pliGameComponent")
} // namespace ZendelGame
