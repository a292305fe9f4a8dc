/*
 * Defines the library type of the gauge or level condition, named "characterPoint".
 */
#include "Play/PlayLibrary/Skills/pliSkillCondition_CharacterPoint.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillCondition_CharacterPoint, "characterPoint")
} // namespace ZendelGame
