/*
 * Defines the library type "bodyRestrictionEntry", the keyed form of a body restriction.
 */
#include "Play/PlayLibrary/Bodies/pliBodyRestrictionEntry.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliBodyRestrictionEntry, "bodyRestrictionEntry")
} // namespace ZendelGame
