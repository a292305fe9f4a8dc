/*
 * Defines the library type of the attribute comparison condition, named "characterAttribute".
 */
#include "Play/PlayLibrary/Skills/pliSkillCondition_CharacterAttribute.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillCondition_CharacterAttribute, "characterAttribute")
} // namespace ZendelGame
