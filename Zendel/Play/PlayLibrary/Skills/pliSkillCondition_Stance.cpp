/*
 * Defines the library type of the required stance condition, named "stance".
 */
#include "Play/PlayLibrary/Skills/pliSkillCondition_Stance.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillCondition_Stance, "stance")
} // namespace ZendelGame
