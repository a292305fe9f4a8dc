/*
 * Defines the library type of pliTransitionInfo under the name "transition".
 */
#include "Play/PlayLibrary/Actions/pliTransitionInfo.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliTransitionInfo, "transition")
} // namespace ZendelGame
