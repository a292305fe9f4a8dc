/*
 * Defines the library type for a skill an actor may use, named "skill".
 */
#include "Play/PlayLibrary/Skills/pliSkillCharacter.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillCharacter, "skill")
} // namespace ZendelGame
