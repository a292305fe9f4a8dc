/*
 * Defines the library type of interpolation tracks, under the name "trackInterpolation".
 */
#include "Game/GameLibrary/gliTracksDefinitionInterpolation.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(gliTracksDefinitionInterpolation, "trackInterpolation")
} // namespace ZendelGame
