/*
 * Defines the metadata of the pliSkillEffectSetCanBeFollowed record under the name
 * "setCanBeFollowed".
 */
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetCanBeFollowed.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillEffectSetCanBeFollowed, "setCanBeFollowed")
} // namespace ZendelGame
