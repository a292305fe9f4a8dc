/*
 * Defines the library type pliSkillEffectSetFurtive under the name "setFurtive".
 */
#include "Play/PlayLibrary/pliSkillEffectSetFurtive.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillEffectSetFurtive, "setFurtive")
} // namespace ZendelGame
