/*
 * Defines the library type of the target offset condition, named "relative_position".
 */
#include "Play/PlayLibrary/Skills/pliSkillCondition_Relative_position.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillCondition_Relative_position, "relative_position")
} // namespace ZendelGame
