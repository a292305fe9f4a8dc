/*
 * Defines the pliSkillSetCharacter library type, with "skillSet" as its name text.
 */
#include "Play/PlayLibrary/Skills/pliSkillSetCharacter.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillSetCharacter, "skillSet")
} // namespace ZendelGame
