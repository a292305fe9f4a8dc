/*
 * Defines the library type "bodyDefinitionLink", which holds a key instead of bone sites.
 */
#include "Play/PlayLibrary/Bodies/pliBodyDefinitionLink.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliBodyDefinitionLink, "bodyDefinitionLink")
} // namespace ZendelGame
