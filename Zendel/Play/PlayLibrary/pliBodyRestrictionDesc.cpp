/*
 * Defines the library type pliBodyRestrictionDesc under the name "bodyRestrictionDesc".
 */
#include "Play/PlayLibrary/pliBodyRestrictionDesc.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliBodyRestrictionDesc, "bodyRestrictionDesc")
} // namespace ZendelGame
