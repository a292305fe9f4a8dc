/*
 * Defines the library type pliSkillEffectSetCanBeFollowed under the name "setCanBeFollowed".
 */
#include "Play/PlayLibrary/pliSkillEffectSetCanBeFollowed.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillEffectSetCanBeFollowed, "setCanBeFollowed")
} // namespace ZendelGame
