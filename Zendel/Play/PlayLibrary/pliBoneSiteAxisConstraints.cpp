/*
 * Defines the library type pliBoneSiteAxisConstraints under the name "axisConstraints".
 */
#include "Play/PlayLibrary/pliBoneSiteAxisConstraints.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliBoneSiteAxisConstraints, "axisConstraints")
} // namespace ZendelGame
