/*
 * Defines the library type for attached characters; only the tag is required.
 */
#include "Play/PlayLibrary/Characters/pliAttachedCharacter.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliAttachedCharacter, "pliAttachedCharacter")
} // namespace ZendelGame
