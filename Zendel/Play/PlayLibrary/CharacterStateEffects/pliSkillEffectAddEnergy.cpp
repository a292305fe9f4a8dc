/*
 * Defines the metadata of the pliSkillEffectAddEnergy record under the name "addEnergy".
 */
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectAddEnergy.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillEffectAddEnergy, "addEnergy")
} // namespace ZendelGame
