/*
 * Defines the library type pliDescriptionValueSkill under the name "skill".
 */
#include "Play/PlayLibrary/pliDescriptionValueSkill.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDescriptionValueSkill, "skill")
} // namespace ZendelGame
