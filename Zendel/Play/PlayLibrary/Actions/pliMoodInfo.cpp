/*
 * Defines the library type of pliMoodInfo under the short name "mood".
 */
#include "Play/PlayLibrary/Actions/pliMoodInfo.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliMoodInfo, "mood")
} // namespace ZendelGame
