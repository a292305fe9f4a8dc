/*
 * Defines the library type "axisConstraints", used for both yaw and pitch limits.
 */
#include "Play/PlayLibrary/Bodies/pliBoneSiteAxisConstraints.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliBoneSiteAxisConstraints, "axisConstraints")
} // namespace ZendelGame
