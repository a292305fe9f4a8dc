/*
 * Defines the library type that wraps a script condition set, named "generic".
 */
#include "Play/PlayLibrary/Skills/pliSkillCondition_Generic.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillCondition_Generic, "generic")
} // namespace ZendelGame
