/*
 * Defines the library type pliBodyBoneSiteDefinitionConstraints under the name "constraints".
 */
#include "Play/PlayLibrary/pliBodyBoneSiteDefinitionConstraints.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliBodyBoneSiteDefinitionConstraints, "constraints")
} // namespace ZendelGame
