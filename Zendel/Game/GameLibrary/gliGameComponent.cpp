/*
 * Defines the library type that component definitions derive from, under its own struct name.
 */
#include "Game/GameLibrary/gliGameComponent.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(gliGameComponent, "gliGameComponent")
} // namespace ZendelGame
