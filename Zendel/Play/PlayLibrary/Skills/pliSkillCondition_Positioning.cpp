/*
 * Defines the library type "positioning", base of the range and relative-position conditions.
 */
#include "Play/PlayLibrary/Skills/pliSkillCondition_Positioning.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillCondition_Positioning, "positioning")
} // namespace ZendelGame
