/*
 * Defines the library type of the map-picture rotation, named "orientation".
 */
#include "Play/PlayLibrary/Characters/pliOrientation.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliOrientation, "orientation")
} // namespace ZendelGame
