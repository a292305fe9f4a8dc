/*
 * Defines the library type pliBodyBoneSiteRestriction under the name "boneSite".
 */
#include "Play/PlayLibrary/pliBodyBoneSiteRestriction.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliBodyBoneSiteRestriction, "boneSite")
} // namespace ZendelGame
