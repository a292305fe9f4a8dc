#pragma once
// pliSkillTreeLink: a skill-tree item that also names a tree type: the
// links of a tree are searched like its items.

#include "Play/PlayLibrary/Skills/pliSkillTreeItem.h"
#include "Play/PlayLibrary/Skills/pliLibESkillTreeType.h"

namespace ZendelGame
{
#define pliSkillTreeLink_FIELDS(F) F(48, idSkillTreeType, zdLibEnum<pliLibESkillTreeType>, Required)
ZD_LIB_DERIVED_TYPE(pliSkillTreeLink, pliSkillTreeItem, 52);
struct pliSkillTreeLink : pliSkillTreeLink_Base
{
};
} // namespace ZendelGame
