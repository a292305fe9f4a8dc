#pragma once
// pliSkillTree: one tree (book page) of a skill-tree set: its type, name and
// icon, the conditions of the page, and its items (the links first: an item
// that also names a tree type). Items are found by their idSkillTree, exact
// and case-sensitive; a link wins over an item of the same id.

#include "Play/PlayLibrary/Skills/pliLibESkillTreeType.h"
#include "Play/PlayLibrary/Skills/pliSkillTreeLink.h"

namespace CommonCore
{
template <typename T> class zdVector;
}

namespace ZendelGame
{
class gcoGameObject;

#define pliSkillTree_FIELDS(F)                                                                                         \
    F(0, idSkillTree, zdLibEnum<pliLibESkillTreeType>, Required)                                                       \
    F(4, publicName, zdLibString, Required)                                                                            \
    F(8, icon, zdLibString, Required)                                                                                  \
    F(12, skillTreeLinks, zdLibArray<pliSkillTreeLink>)                                                                \
    F(20, skillTreeItems, zdLibArray<pliSkillTreeItem>)                                                                \
    F(28, conditions, zdLibPtrArray<zdLibBaseElement>)
ZD_LIB_PLAIN_TYPE(pliSkillTree, 36);
struct pliSkillTree : pliSkillTree_Base
{
    // The script condition kinds that name another item (its id is their
    // first own field, a text at byte 12), in the order they are tested.
    static constexpr const char* kItemConditionKinds[] = {
        "pliCommandCondition_SkillTreeItemLevelMin_OLD",
        "pliCommandCondition_SkillTreeItemLevel_OLD",
        "pliCommandCondition_SkillTreeItemLevel",
    };
    static constexpr uint32_t kItemConditionIdOffset = 12;

    // The id a condition names when it is of one of kItemConditionKinds
    // (`named` true; the id may be null), else `named` false and null.
    static const char* getConditionItemId(const CommonCore::zdLibBaseElement* condition, bool& named);

    // The link, else the item, of the tree whose id is `id`; null for a null
    // tree or id, or when none has it.
    static pliSkillTreeItem* findItem(const pliSkillTree* tree, const char* id);

    // The item named by the first SkillTreeItemLevelMin_OLD condition of the
    // item's conditions, searched in the tree (links first). Null for a null
    // item, without such a condition, or when the tree has no such id (later
    // conditions are not tried).
    static pliSkillTreeItem* findPrerequisite(const pliSkillTree* tree, const pliSkillTreeItem* item);

    // Appends to `out` the items of the tree's skillTreeItems that depend on
    // `item`: every condition naming an item whose id agrees with the item's
    // id (cut to 64 characters, then without a trailing "1", then "2", then
    // "3") over the shorter of the two lengths adds its item once (an item
    // with two such conditions comes twice). Stops quietly when the host
    // refuses memory; nothing for a null tree or item.
    static void collectDependentItems(const pliSkillTree* tree, const pliSkillTreeItem* item,
                                      CommonCore::zdVector<pliSkillTreeItem*>& out);

    // --- condition lists
    // The test of a non-empty list of script conditions, every one of which
    // must hold, for a condition context of the subject game object and
    // component without target. The script conditions install it; without
    // it such a list cannot hold.
    using ConditionListCheck = bool (*)(const CommonCore::zdLibPtrArray<CommonCore::zdLibBaseElement>& list,
                                        gcoGameObject* subjectComponent, gcoGameObject* subjectObject);
    static void setConditionListCheck(ConditionListCheck check);
    static ConditionListCheck getConditionListCheck();
    // Whether a list holds: an empty list holds, another one as the
    // installed check answers.
    static bool checkList(const CommonCore::zdLibPtrArray<CommonCore::zdLibBaseElement>& list,
                          gcoGameObject* subjectComponent, gcoGameObject* subjectObject);

    // Whether the page is available: its conditions hold. False for a null
    // tree.
    static bool checkConditions(const pliSkillTree* tree, gcoGameObject* subjectComponent,
                                gcoGameObject* subjectObject);
};
} // namespace ZendelGame
