/*
 * Defines the library type of the dynamic-trigger component definition, under its own struct name.
 */
#include "Game/GameLibrary/gliGCoDynamicTrigger.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(gliGCoDynamicTrigger, "gliGCoDynamicTrigger")
} // namespace ZendelGame
