/*
 * Defines the pliBodyBoneSiteRestriction library type as "boneSite", a name shared with
 * pliBodyBoneSiteDefinition.
 */
#include "Play/PlayLibrary/Bodies/pliBodyBoneSiteRestriction.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliBodyBoneSiteRestriction, "boneSite")
} // namespace ZendelGame
