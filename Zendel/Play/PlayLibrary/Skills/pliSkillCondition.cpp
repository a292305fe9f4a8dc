/*
 * Defines the base library type that every skill condition kind derives from.
 */
#include "Play/PlayLibrary/Skills/pliSkillCondition.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillCondition, "pliSkillCondition")
} // namespace ZendelGame
