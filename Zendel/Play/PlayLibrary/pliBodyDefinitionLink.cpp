/*
 * Defines the library type pliBodyDefinitionLink under the name "bodyDefinitionLink".
 */
#include "Play/PlayLibrary/pliBodyDefinitionLink.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliBodyDefinitionLink, "bodyDefinitionLink")
} // namespace ZendelGame
