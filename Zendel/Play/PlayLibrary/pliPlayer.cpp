/*
 * Defines the library type pliPlayer under the name "player".
 */
#include "Play/PlayLibrary/pliPlayer.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliPlayer, "player")
} // namespace ZendelGame
