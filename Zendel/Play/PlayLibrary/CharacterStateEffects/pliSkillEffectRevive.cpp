/*
 * Defines the metadata of the pliSkillEffectRevive record under the name "revive".
 */
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectRevive.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillEffectRevive, "revive")
} // namespace ZendelGame
