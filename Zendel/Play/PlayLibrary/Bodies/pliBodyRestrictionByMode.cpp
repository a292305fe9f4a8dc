/*
 * Defines the library type "restrictionByMode", which pairs a mode with its restriction.
 */
#include "Play/PlayLibrary/Bodies/pliBodyRestrictionByMode.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliBodyRestrictionByMode, "restrictionByMode")
} // namespace ZendelGame
