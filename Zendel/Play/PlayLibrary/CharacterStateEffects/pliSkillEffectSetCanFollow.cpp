/*
 * Defines the metadata of the pliSkillEffectSetCanFollow record under the name "setCanFollow".
 */
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetCanFollow.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillEffectSetCanFollow, "setCanFollow")
} // namespace ZendelGame
