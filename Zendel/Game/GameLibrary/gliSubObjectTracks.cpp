/*
 * Ties the gliSubObjectTracks record to the library type name "subObjectTracks".
 */
#include "Game/GameLibrary/gliSubObjectTracks.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(gliSubObjectTracks, "subObjectTracks")
} // namespace ZendelGame
