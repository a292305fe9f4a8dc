/*
 * Defines the metadata of the pliSkillEffectKill record under the name "kill".
 */
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectKill.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillEffectKill, "kill")
} // namespace ZendelGame
