/*
 * Defines pliAttachedCharacter's metadata under a name equal to the class name.
 */
#include "Play/PlayLibrary/pliAttachedCharacter.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliAttachedCharacter, "pliAttachedCharacter")
} // namespace ZendelGame
