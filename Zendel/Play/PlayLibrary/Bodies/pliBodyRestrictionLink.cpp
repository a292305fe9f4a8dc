/*
 * Defines the library type "bodyRestrictionLink", which holds a key instead of bone sites.
 */
#include "Play/PlayLibrary/Bodies/pliBodyRestrictionLink.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliBodyRestrictionLink, "bodyRestrictionLink")
} // namespace ZendelGame
