/*
 * Defines the pliBodyBoneSiteDefinition library type as "boneSite", a name
 * pliBodyBoneSiteRestriction also uses.
 */
#include "Play/PlayLibrary/Bodies/pliBodyBoneSiteDefinition.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliBodyBoneSiteDefinition, "boneSite")
} // namespace ZendelGame
