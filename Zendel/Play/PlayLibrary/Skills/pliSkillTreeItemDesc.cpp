/*
 * Defines the pliSkillTreeItemDesc library type, whose name text is just "description".
 */
#include "Play/PlayLibrary/Skills/pliSkillTreeItemDesc.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillTreeItemDesc, "description")
} // namespace ZendelGame
