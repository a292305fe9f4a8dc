/*
 * Defines the library type of pliBodyConstraints under its own C++ name.
 */
#include "Play/PlayLibrary/Bodies/pliBodyConstraints.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliBodyConstraints, "pliBodyConstraints")
} // namespace ZendelGame
