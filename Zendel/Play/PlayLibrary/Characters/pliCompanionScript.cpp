/*
 * Defines the library type "companionScript", keyed by level, with both slots required.
 */
#include "Play/PlayLibrary/Characters/pliCompanionScript.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliCompanionScript, "companionScript")
} // namespace ZendelGame
