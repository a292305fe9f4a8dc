/*
 * Defines the library type "bodyRestrictionDesc", the restriction that carries its bone sites.
 */
#include "Play/PlayLibrary/Bodies/pliBodyRestrictionDesc.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliBodyRestrictionDesc, "bodyRestrictionDesc")
} // namespace ZendelGame
