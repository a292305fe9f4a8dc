/*
 * Defines the library type of the common track base, named "track".
 */
#include "Game/GameLibrary/gliTracksDefinitionTrack.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(gliTracksDefinitionTrack, "track")
} // namespace ZendelGame
