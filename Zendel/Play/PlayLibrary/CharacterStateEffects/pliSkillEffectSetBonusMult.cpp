/*
 * Defines the metadata of the pliSkillEffectSetBonusMult record under the name "setBonusMult".
 */
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetBonusMult.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillEffectSetBonusMult, "setBonusMult")
} // namespace ZendelGame
