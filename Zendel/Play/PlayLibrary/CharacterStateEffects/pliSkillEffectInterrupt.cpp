/*
 * Defines the metadata of the pliSkillEffectInterrupt record under the name "interrupt".
 */
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectInterrupt.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillEffectInterrupt, "interrupt")
} // namespace ZendelGame
