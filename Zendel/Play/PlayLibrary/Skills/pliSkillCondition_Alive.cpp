/*
 * Defines the library type of the target's alive-or-dead condition, named "alive".
 */
#include "Play/PlayLibrary/Skills/pliSkillCondition_Alive.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillCondition_Alive, "alive")
} // namespace ZendelGame
