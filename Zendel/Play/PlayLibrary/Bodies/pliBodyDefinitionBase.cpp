/*
 * Defines the base library type that pliBodyDefinitionDesc and pliBodyDefinitionLink derive from.
 */
#include "Play/PlayLibrary/Bodies/pliBodyDefinitionBase.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliBodyDefinitionBase, "pliBodyDefinitionBase")
} // namespace ZendelGame
