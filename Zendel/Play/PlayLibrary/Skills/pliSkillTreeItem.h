#pragma once
// pliSkillTreeItem: one entry of a skill tree: its id in the tree, the
// interface element that shows it, the skill it grants, a partner item, how
// it is described, and three condition lists (when it is visible, when it
// can be unlocked, when it is blocked). Conditions that name another item
// of the tree make that item a prerequisite.
//
// The condition lists hold script conditions (virtual records, reached
// through their type word).

#include "Common/CommonCore/zdLibDeclare.h"
#include "Common/CommonCore/zdUniString.h"
#include "Play/PlayLibrary/Skills/pliSkillTreeItemDesc.h"

namespace CommonCore
{
class zdString;
} // namespace CommonCore

namespace ZendelGame
{
class gcoGameObject;
struct pliSkillTree;

#define pliSkillTreeItem_FIELDS(F)                                                                                     \
    F(4, idSkillTree, zdLibString, Required)                                                                           \
    F(8, guiElement, zdLibString, Optional, "")                                                                        \
    F(12, associatedSkillId, zdLibString, Optional, "")                                                                \
    F(16, partnerSkillTreeId, zdLibString, Optional, "")                                                               \
    F(20, description, zdLibSubElementPtr<pliSkillTreeItemDesc>)                                                       \
    F(24, visibilityConditions, zdLibPtrArray<zdLibBaseElement>)                                                       \
    F(32, conditions, zdLibPtrArray<zdLibBaseElement>)                                                                 \
    F(40, blockingConditions, zdLibPtrArray<zdLibBaseElement>)
ZD_LIB_VIRTUAL_TYPE(pliSkillTreeItem, 48);
struct pliSkillTreeItem : pliSkillTreeItem_Base
{
    // What an item shows when no item of its prerequisite chain has an icon.
    static constexpr const char* kIconNotFound = "img_skill_not_found.png";

    // The icon of the item: that of the first item along its prerequisite
    // chain in `tree` (the item itself first) whose description has a
    // non-empty icon, else kIconNotFound. A chain that comes back to an item
    // already seen ends there. `out` is left as it was for a null item or
    // when the host refuses memory.
    static CommonCore::zdString& getIcon(CommonCore::zdString& out, const pliSkillTree* tree,
                                         const pliSkillTreeItem* item);
    // The same icon name where the library (or kIconNotFound) holds it, for
    // showing at once without a copy; null for a null item.
    static const char* findIcon(const pliSkillTree* tree, const pliSkillTreeItem* item);

    // The item's name in the player's language: the host's text of the
    // description's publicName, or without one of "#SKILL_" and the id in
    // upper case (ASCII letters); when the host has no text for that key,
    // the id itself. An empty text for a null item.
    static void getPublicName(CommonCore::zdUniString& out, const pliSkillTreeItem* item);

    // Where a name the host has no text for is written: the id widened in
    // `id`, or in `longId` when it is longer than `id` holds. Made on the
    // stack by the screen that shows the name.
    struct NameRoom
    {
        static constexpr uint32_t kUnits = 128;
        char16_t id[kUnits];
        CommonCore::zdUniString longId;
    };
    // The same name as getPublicName for showing at once without a copy:
    // the host's text where the host keeps it (valid until its table
    // changes), else the id written into `room`. An empty text for a null
    // item.
    static const char16_t* findPublicName(const pliSkillTreeItem* item, NameRoom& room);

    // Whether the item can be unlocked as far as the library is concerned:
    // its conditions hold (pliSkillTree::checkList). False for a null item.
    static bool checkItemConditions(const pliSkillTreeItem* item, gcoGameObject* subjectComponent,
                                    gcoGameObject* subjectObject);
};
} // namespace ZendelGame
