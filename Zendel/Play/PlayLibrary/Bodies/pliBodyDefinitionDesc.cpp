/*
 * Defines the library type "bodyDefinitionDesc", the body definition that carries its bone sites.
 */
#include "Play/PlayLibrary/Bodies/pliBodyDefinitionDesc.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliBodyDefinitionDesc, "bodyDefinitionDesc")
} // namespace ZendelGame
