/*
 * Defines the library type of the in-fight condition, named "isFighting".
 */
#include "Play/PlayLibrary/Skills/pliSkillCondition_IsFighting.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillCondition_IsFighting, "isFighting")
} // namespace ZendelGame
