/*
 * Defines the metadata of the pliSkillEffectAddAggro record under the name "addAggro".
 */
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectAddAggro.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillEffectAddAggro, "addAggro")
} // namespace ZendelGame
