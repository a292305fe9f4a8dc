/*
 * Defines the metadata of the pliSkillEffectAddLife record under the name "addLife".
 */
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectAddLife.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillEffectAddLife, "addLife")
} // namespace ZendelGame
