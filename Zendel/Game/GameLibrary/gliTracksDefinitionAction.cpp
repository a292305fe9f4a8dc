/*
 * Defines the library type of action tracks under the name "trackAction".
 */
#include "Game/GameLibrary/gliTracksDefinitionAction.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(gliTracksDefinitionAction, "trackAction")
} // namespace ZendelGame
