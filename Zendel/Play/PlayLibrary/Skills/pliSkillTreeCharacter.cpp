/*
 * Defines the pliSkillTreeCharacter library type, with "skillTreeCharacter" as its name text.
 */
#include "Play/PlayLibrary/Skills/pliSkillTreeCharacter.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillTreeCharacter, "skillTreeCharacter")
} // namespace ZendelGame
