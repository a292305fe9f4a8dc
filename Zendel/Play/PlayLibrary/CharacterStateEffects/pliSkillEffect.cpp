/*
 * Defines the metadata of pliSkillEffect, from which other effect records derive.
 */
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffect.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillEffect, "pliSkillEffect")
} // namespace ZendelGame
