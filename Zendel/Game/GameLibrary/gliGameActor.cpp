/*
 * Defines the library type of a game-actor definition, under its own struct name.
 */
#include "Game/GameLibrary/gliGameActor.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(gliGameActor, "gliGameActor")
} // namespace ZendelGame
