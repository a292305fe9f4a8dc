/*
 * Defines the base library type that pliBodyRestrictionDesc and pliBodyRestrictionLink derive
 * from.
 */
#include "Play/PlayLibrary/Bodies/pliBodyRestrictionBase.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliBodyRestrictionBase, "pliBodyRestrictionBase")
} // namespace ZendelGame
