/*
 * Defines the library type pliSkillEffectSetInvisible under the name "setInvisible".
 */
#include "Play/PlayLibrary/pliSkillEffectSetInvisible.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillEffectSetInvisible, "setInvisible")
} // namespace ZendelGame
