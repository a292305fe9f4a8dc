/*
 * Defines the library type pliBodyConstraints under its own type name.
 */
#include "Play/PlayLibrary/pliBodyConstraints.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliBodyConstraints, "pliBodyConstraints")
} // namespace ZendelGame
