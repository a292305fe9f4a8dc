#pragma once
// pgmSkillTree: one page of a character's skill tree: the states of the
// tree's items and of its links (owned, in the definition's order), the
// points spent in it, its type (pliLibESkillTreeType, -1 before it is
// built) and the definitions it came from (not owned; null once dropped).

#include "Common/CommonCore/zdVector.h"

namespace ZendelGame
{
class pgmSkillTreeItem;
struct pliSkillTree;
struct pliSkillTreeCharacter;
struct pliSkillTreeItem;

class pgmSkillTree
{
public:
    using ItemList = CommonCore::zdVector<pgmSkillTreeItem*>;

    pgmSkillTree() = default;
    pgmSkillTree(const pgmSkillTree&) = delete;
    pgmSkillTree& operator=(const pgmSkillTree&) = delete;
    // Destroys its item states.
    virtual ~pgmSkillTree();

    // A fresh page of the tree: its type, both definitions, one locked state
    // per item and per link. False when the host refused memory (the page
    // then holds the states made so far).
    bool build(const pliSkillTreeCharacter* characterTree, const pliSkillTree* tree);
    // The page takes the definitions of a tree of its type again (after a
    // reload or a change of definition): a state whose name is a
    // definition's id takes that definition, definitions without a state get
    // a new locked one appended; levels stay. False on refused memory.
    bool merge(const pliSkillTreeCharacter* characterTree, const pliSkillTree* tree);
    // Every definition is forgotten; names, levels and points stay.
    void clearDefinitions();

    const ItemList& getItems() const { return m_items; }
    const ItemList& getLinks() const { return m_links; }
    int32_t getType() const { return m_type; }
    int32_t getPointsSpent() const { return m_pointsSpent; }
    void setPointsSpent(int32_t points) { m_pointsSpent = points; }
    const pliSkillTree* getTreeDefinition() const { return m_tree; }
    const pliSkillTreeCharacter* getCharacterTree() const { return m_characterTree; }

    // The state of that definition among the items, then the links; null for null.
    pgmSkillTreeItem* findItemState(const pliSkillTreeItem* definition) const;
    // The state of that name among the items, then the links; null for null.
    pgmSkillTreeItem* findItemStateByName(const char* name) const;

private:
    bool mergeList(ItemList& list, const pliSkillTreeItem* definition);
    bool addState(ItemList& list, const pliSkillTreeItem* definition);
    static void destroyList(ItemList& list);

    ItemList m_items;
    ItemList m_links;
    int32_t m_pointsSpent = 0;
    int32_t m_type = -1;
    const pliSkillTree* m_tree = nullptr;
    const pliSkillTreeCharacter* m_characterTree = nullptr;
};
} // namespace ZendelGame
