#pragma once
// pliSkillTreeCharacter: the skill trees (book pages) of one skill-tree set;
// a character uses the set whose idCharacterTree is its skillTreeId.

#include "Common/CommonCore/zdLibDeclare.h"
#include "Play/PlayLibrary/Skills/pliSkillTree.h"

namespace ZendelGame
{
#define pliSkillTreeCharacter_FIELDS(F)                                                                                \
    F(0, idCharacterTree, zdLibString, Required)                                                                       \
    F(4, skillTrees, zdLibArray<pliSkillTree>)
ZD_LIB_PLAIN_TYPE(pliSkillTreeCharacter, 12);
struct pliSkillTreeCharacter : pliSkillTreeCharacter_Base
{
};
} // namespace ZendelGame
