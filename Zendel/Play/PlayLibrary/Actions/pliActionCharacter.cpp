/*
 * Defines the metadata of pliActionCharacter under "action", the name pliActionInfo also uses.
 */
#include "Play/PlayLibrary/Actions/pliActionCharacter.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliActionCharacter, "action")
} // namespace ZendelGame
