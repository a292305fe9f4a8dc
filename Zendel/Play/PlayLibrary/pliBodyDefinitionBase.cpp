/*
 * Defines the library type pliBodyDefinitionBase under its own type name.
 */
#include "Play/PlayLibrary/pliBodyDefinitionBase.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliBodyDefinitionBase, "pliBodyDefinitionBase")
} // namespace ZendelGame
