/*
 * Defines the library type of one object kind's definitions, named "object".
 */
#include "Game/GameLibrary/gliTracksDefinitionObj.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(gliTracksDefinitionObj, "object")
} // namespace ZendelGame
