/*
 * Defines the metadata of the pliSkillEffectSetFurtive record under the name "setFurtive".
 */
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetFurtive.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillEffectSetFurtive, "setFurtive")
} // namespace ZendelGame
