/*
 * Defines the library type of pliStanceCharacter under the name "stance".
 */
#include "Play/PlayLibrary/Actions/pliStanceCharacter.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliStanceCharacter, "stance")
} // namespace ZendelGame
