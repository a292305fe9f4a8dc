/*
 * Defines the pliSkillTreeLink library type, with "skillTreeLink" as its name text.
 */
#include "Play/PlayLibrary/Skills/pliSkillTreeLink.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillTreeLink, "skillTreeLink")
} // namespace ZendelGame
