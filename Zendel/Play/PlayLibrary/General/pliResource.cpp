/*
 * Defines the resource entry's library type under the tag "resource".
 */
#include "Play/PlayLibrary/General/pliResource.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliResource, "resource")
} // namespace ZendelGame
