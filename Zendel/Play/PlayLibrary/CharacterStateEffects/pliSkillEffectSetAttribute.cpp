/*
 * Defines the metadata of the pliSkillEffectSetAttribute record under the name "setAttribute".
 */
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectSetAttribute.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillEffectSetAttribute, "setAttribute")
} // namespace ZendelGame
