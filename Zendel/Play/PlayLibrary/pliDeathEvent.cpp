/*
 * Defines the library type pliDeathEvent under the name "deathEvent".
 */
#include "Play/PlayLibrary/pliDeathEvent.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDeathEvent, "deathEvent")
} // namespace ZendelGame
