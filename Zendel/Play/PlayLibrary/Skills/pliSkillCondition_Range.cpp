/*
 * Defines the library type of the launch distance condition, named "range".
 */
#include "Play/PlayLibrary/Skills/pliSkillCondition_Range.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillCondition_Range, "range")
} // namespace ZendelGame
