/*
 * Defines the library type of property tracks under the name "trackInterpolationProp".
 */
#include "Game/GameLibrary/gliTracksDefinitionProp.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(gliTracksDefinitionProp, "trackInterpolationProp")
} // namespace ZendelGame
