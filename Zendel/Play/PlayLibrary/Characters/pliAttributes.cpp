/*
 * Defines the library type "attributes", in which every field may be left out.
 */
#include "Play/PlayLibrary/Characters/pliAttributes.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliAttributes, "attributes")
} // namespace ZendelGame
