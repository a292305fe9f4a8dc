/*
 * Defines the library type of a restriction's limits, also named "constraints".
 */
#include "Play/PlayLibrary/Bodies/pliBodyBoneSiteRestrictionConstraints.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliBodyBoneSiteRestrictionConstraints, "constraints")
} // namespace ZendelGame
