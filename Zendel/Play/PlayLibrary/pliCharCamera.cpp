/*
 * Defines the library type pliCharCamera under its own type name.
 */
#include "Play/PlayLibrary/pliCharCamera.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliCharCamera, "pliCharCamera")
} // namespace ZendelGame
