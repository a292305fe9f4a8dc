/*
 * Defines the library type "bodyDefinitionEntry", the keyed form of a body definition.
 */
#include "Play/PlayLibrary/Bodies/pliBodyDefinitionEntry.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliBodyDefinitionEntry, "bodyDefinitionEntry")
} // namespace ZendelGame
