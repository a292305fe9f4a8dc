/*
 * Keeps one state object per item and per link of a skill tree page, in two owning lists that
 * share the same helpers. build throws the old states away and makes new ones, while merge pairs
 * existing states with definitions by name and adds what is missing. clearDefinitions drops the
 * library pointers in between without losing the states.
 */
#include "Play/PlayGame/Skills/pgmSkillTree.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Skills/pgmSkillTreeItem.h"
#include "Play/PlayLibrary/Skills/pliSkillTreeCharacter.h"

#include <cstring>

namespace ZendelGame
{
namespace
{
constexpr const char* kPgmSkillTreeSource = "PlayGame\\pgmSkillTree";
}

pgmSkillTree::~pgmSkillTree()
{
    destroyList(m_items);
    destroyList(m_links);
}

void pgmSkillTree::destroyList(ItemList& list)
{
    for (pgmSkillTreeItem* item : list)
        CommonCore::destroy(item, kPgmSkillTreeSource, __LINE__);
    list.clear();
}

// Serves items and links alike. Until pushBack succeeds the list does not own the state, so each
// failure before that has to destroy it here.
bool pgmSkillTree::addState(ItemList& list, const pliSkillTreeItem* definition)
{
    auto* state = CommonCore::create<pgmSkillTreeItem>(kPgmSkillTreeSource, __LINE__);
    if (!state)
        return false;
    if (!state->setDefinition(definition) || !list.pushBack(state))
    {
        CommonCore::destroy(state, kPgmSkillTreeSource, __LINE__);
        return false;
    }
    state->setPage(this);
    return true;
}

bool pgmSkillTree::build(const pliSkillTreeCharacter* characterTree, const pliSkillTree* tree)
{
    destroyList(m_items);
    destroyList(m_links);
    m_characterTree = characterTree;
    m_tree = tree;
    m_type = tree ? tree->idSkillTree.m_value : -1;
    if (!tree)
        return true;
    // Reserving both lists first lets a refusal show before any state is made. A later failure
    // leaves a partial page, whose states the destructor or the next build destroys.
    if (!m_items.reserve(static_cast<int32_t>(tree->skillTreeItems.getCount())) ||
        !m_links.reserve(static_cast<int32_t>(tree->skillTreeLinks.getCount())))
        return false;
    for (const pliSkillTreeItem& item : tree->skillTreeItems)
        if (!addState(m_items, &item))
            return false;
    for (const pliSkillTreeLink& link : tree->skillTreeLinks)
        if (!addState(m_links, &link))
            return false;
    return true;
}

bool pgmSkillTree::mergeList(ItemList& list, const pliSkillTreeItem* definition)
{
    const char* id = definition->idSkillTree.get();
    for (pgmSkillTreeItem* state : list)
    {
        // Matching goes by name because definition addresses may differ after a reload. The first
        // match wins, and a definition with a null id matches nothing and gets a new state.
        if (id && state->getName().c_str() && std::strcmp(state->getName().c_str(), id) == 0)
            return state->setDefinition(definition);
    }
    return addState(list, definition);
}

bool pgmSkillTree::merge(const pliSkillTreeCharacter* characterTree, const pliSkillTree* tree)
{
    m_characterTree = characterTree;
    m_tree = tree;
    if (!tree)
        return true;
    bool complete = true;
    for (const pliSkillTreeItem& item : tree->skillTreeItems)
        complete = mergeList(m_items, &item) && complete;
    for (const pliSkillTreeLink& link : tree->skillTreeLinks)
        complete = mergeList(m_links, &link) && complete;
    return complete;
}

void pgmSkillTree::clearDefinitions()
{
    m_tree = nullptr;
    m_characterTree = nullptr;
    for (pgmSkillTreeItem* item : m_items)
        item->clearDefinition();
    for (pgmSkillTreeItem* link : m_links)
        link->clearDefinition();
}

pgmSkillTreeItem* pgmSkillTree::findItemState(const pliSkillTreeItem* definition) const
{
    if (!definition)
        return nullptr;
    // Items are searched first, so an item is returned ahead of a link with the same definition.
    for (const ItemList* list : {&m_items, &m_links})
        for (pgmSkillTreeItem* state : *list)
            if (state->getDefinition() == definition)
                return state;
    return nullptr;
}

pgmSkillTreeItem* pgmSkillTree::findItemStateByName(const char* name) const
{
    if (!name)
        return nullptr;
    for (const ItemList* list : {&m_items, &m_links})
        for (pgmSkillTreeItem* state : *list)
            if (state->getName().c_str() && std::strcmp(state->getName().c_str(), name) == 0)
                return state;
    return nullptr;
}
} // namespace ZendelGame
