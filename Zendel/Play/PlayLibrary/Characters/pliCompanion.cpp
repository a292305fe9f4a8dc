/*
 * Defines the library type "companion", keyed by tag, with a required actor name.
 */
#include "Play/PlayLibrary/Characters/pliCompanion.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliCompanion, "companion")
} // namespace ZendelGame
