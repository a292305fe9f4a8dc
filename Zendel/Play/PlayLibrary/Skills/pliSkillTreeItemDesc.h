#pragma once
// pliSkillTreeItemDesc: how a skill-tree item is shown: its public name (a
// text key), short description, icon, main description line and the other
// description entries.

#include "Common/CommonCore/zdLibDeclare.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionLine.h"

namespace ZendelGame
{
#define pliSkillTreeItemDesc_FIELDS(F)                                                                                 \
    F(4, publicName, zdLibString, Optional, "")                                                                        \
    F(8, shortDesc, zdLibString, Optional, "")                                                                         \
    F(12, icon, zdLibString, Optional, "")                                                                             \
    F(16, mainEntry, zdLibSubElementPtr<pliDescriptionLine>)                                                           \
    F(20, descEntries, zdLibPtrArray<pliDescriptionEntryBase>)
ZD_LIB_VIRTUAL_TYPE(pliSkillTreeItemDesc, 28);
struct pliSkillTreeItemDesc : pliSkillTreeItemDesc_Base
{
};
} // namespace ZendelGame
