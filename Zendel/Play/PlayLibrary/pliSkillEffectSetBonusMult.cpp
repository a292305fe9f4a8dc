/*
 * Defines the library type pliSkillEffectSetBonusMult under the name "setBonusMult".
 */
#include "Play/PlayLibrary/pliSkillEffectSetBonusMult.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillEffectSetBonusMult, "setBonusMult")
} // namespace ZendelGame
