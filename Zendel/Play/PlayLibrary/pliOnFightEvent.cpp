/*
 * Defines the library type pliOnFightEvent under the name "onFightEvent".
 */
#include "Play/PlayLibrary/pliOnFightEvent.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliOnFightEvent, "onFightEvent")
} // namespace ZendelGame
