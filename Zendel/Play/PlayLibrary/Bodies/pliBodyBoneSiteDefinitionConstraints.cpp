/*
 * Defines the library type of a definition's limits under the name "constraints".
 */
#include "Play/PlayLibrary/Bodies/pliBodyBoneSiteDefinitionConstraints.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliBodyBoneSiteDefinitionConstraints, "constraints")
} // namespace ZendelGame
