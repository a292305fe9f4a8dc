#pragma once
// pgmSkillTreeItem: what a character has made of one skill-tree item: the
// item's definition (not owned; null once the definitions were dropped, the
// name stays), its name (the definition's idSkillTree), its level (0 locked,
// not 0 unlocked) and the page it belongs to.

#include "Common/CommonCore/zdString.h"

namespace ZendelGame
{
class pgmSkillTree;
struct pliSkillTreeItem;

class pgmSkillTreeItem
{
public:
    pgmSkillTreeItem() = default;
    pgmSkillTreeItem(const pgmSkillTreeItem&) = delete;
    pgmSkillTreeItem& operator=(const pgmSkillTreeItem&) = delete;
    virtual ~pgmSkillTreeItem() = default;

    // Takes the definition and its idSkillTree as name; false when the host
    // refused the name's memory.
    bool setDefinition(const pliSkillTreeItem* definition);
    const pliSkillTreeItem* getDefinition() const { return m_definition; }
    // Forgets the definition, keeping the name and the level.
    void clearDefinition() { m_definition = nullptr; }

    const CommonCore::zdString& getName() const { return m_name; }
    int32_t getLevel() const { return m_level; }
    void setLevel(int32_t level) { m_level = level; }
    pgmSkillTree* getPage() const { return m_page; }
    void setPage(pgmSkillTree* page) { m_page = page; }

    bool isUnlocked() const { return m_level != 0; }
    // A locked item becomes level 1 and the host hears {5, 50, name, 0, 0};
    // an unlocked one changes nothing and posts nothing.
    void unlock();

private:
    const pliSkillTreeItem* m_definition = nullptr;
    CommonCore::zdString m_name;
    int32_t m_level = 0;
    pgmSkillTree* m_page = nullptr;
};
} // namespace ZendelGame
