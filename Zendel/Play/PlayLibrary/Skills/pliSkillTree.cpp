/*
 * Searches one skill tree by id, follows item conditions forward to a prerequisite or back to
 * dependent items, and tests condition lists. Conditions arrive as base elements, so isOfKind must
 * accept one before idField may read its id at a fixed offset. The list test is a function pointer
 * shared by all trees, which has to be installed before a non-empty list can hold.
 */
#include "Play/PlayLibrary/Skills/pliSkillTree.h"

#include "Common/CommonCore/zdVector.h"

#include <algorithm>
#include <cstring>

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSkillTree, "skillTree")

namespace
{
// The id keys of dependent items are cut to this many characters.
constexpr size_t kPliSkillTreeMaxKeyLength = 64;

// Stays null until setConditionListCheck is called; checkList tests it before calling.
pliSkillTree::ConditionListCheck s_conditionListCheck = nullptr;

pliSkillTreeItem* findIn(const pliSkillTree* tree, const char* id)
{
    if (!tree || !id)
        return nullptr;
    for (pliSkillTreeLink& link : tree->skillTreeLinks)
    {
        // A record with a null id is skipped, because strcmp must not be given null.
        if (link.idSkillTree.get() && std::strcmp(link.idSkillTree.get(), id) == 0)
            return &link;
    }
    for (pliSkillTreeItem& item : tree->skillTreeItems)
    {
        if (item.idSkillTree.get() && std::strcmp(item.idSkillTree.get(), id) == 0)
            return &item;
    }
    return nullptr;
}

bool isOfKind(const CommonCore::zdLibBaseElement* condition, const char* kindName)
{
    // Looked up anew on each call; a kind that is not registered gives null and matches nothing.
    const CommonCore::zdLibElementMetadata* kind = CommonCore::zdLibElementMetadata::findByName(kindName);
    // The registry's lookup ignores letter case: the name must be the kind's
    // own, and its records must reach the id field.
    return kind && std::strcmp(kind->getTypeName(), kindName) == 0 &&
           kind->getSize() >= pliSkillTree::kItemConditionIdOffset + 4 && condition->isKindOf(kind);
}

// The cast is unchecked: call this only after isOfKind, whose size test (12 + 4 = 16 bytes) shows
// that the record reaches the field.
const CommonCore::zdLibString* idField(const CommonCore::zdLibBaseElement* condition)
{
    return reinterpret_cast<const CommonCore::zdLibString*>(reinterpret_cast<const char*>(condition) +
                                                            pliSkillTree::kItemConditionIdOffset);
}
} // namespace

const char* pliSkillTree::getConditionItemId(const CommonCore::zdLibBaseElement* condition, bool& named)
{
    named = false;
    if (!condition)
        return nullptr;
    for (const char* kindName : kItemConditionKinds)
    {
        if (isOfKind(condition, kindName))
        {
            // Lets the caller tell a matching condition with a null id from a condition of another
            // kind, as both return null.
            named = true;
            return idField(condition)->get();
        }
    }
    return nullptr;
}

pliSkillTreeItem* pliSkillTree::findItem(const pliSkillTree* tree, const char* id) { return findIn(tree, id); }

pliSkillTreeItem* pliSkillTree::findPrerequisite(const pliSkillTree* tree, const pliSkillTreeItem* item)
{
    if (!item)
        return nullptr;
    for (const CommonCore::zdLibBaseElement* condition : item->conditions)
    {
        // Index 0 ties this to the order of kItemConditionKinds: putting another kind first would
        // change what counts as a prerequisite.
        if (condition && isOfKind(condition, kItemConditionKinds[0]))
            return findIn(tree, idField(condition)->get());
    }
    return nullptr;
}

void pliSkillTree::collectDependentItems(const pliSkillTree* tree, const pliSkillTreeItem* item,
                                         CommonCore::zdVector<pliSkillTreeItem*>& out)
{
    if (!tree || !item)
        return;
    char key[kPliSkillTreeMaxKeyLength + 1];
    const char* id = item->idSkillTree.c_str();
    size_t length = std::min(std::strlen(id), kPliSkillTreeMaxKeyLength);
    std::memcpy(key, id, length);
    // Levels of one skill are numbered 1 to 3: their dependents name any of them.
    for (char digit : {'1', '2', '3'})
    {
        // Each digit is tried once, in this order: "fire_2" becomes "fire_", "x321" shrinks to
        // "x", but "x123" loses only its 3.
        if (length > 0 && key[length - 1] == digit)
            --length;
    }
    key[length] = '\0';

    for (pliSkillTreeItem& candidate : tree->skillTreeItems)
    {
        for (const CommonCore::zdLibBaseElement* condition : candidate.conditions)
        {
            bool named = false;
            const char* namedId = getConditionItemId(condition, named);
            if (!named)
                continue;
            const char* other = namedId ? namedId : "";
            // Only the shared length is compared: the key "fire_" matches "fire_3" over 5
            // characters, and also a shorter "fire" over 4.
            const size_t n = std::min(length, std::strlen(other));
            // Items appended before a refused pushBack stay in the list.
            if (std::strncmp(key, other, n) == 0 && !out.pushBack(&candidate))
                return;
        }
    }
}

void pliSkillTree::setConditionListCheck(ConditionListCheck check) { s_conditionListCheck = check; }

pliSkillTree::ConditionListCheck pliSkillTree::getConditionListCheck() { return s_conditionListCheck; }

bool pliSkillTree::checkList(const CommonCore::zdLibPtrArray<CommonCore::zdLibBaseElement>& list,
                             gcoGameObject* subjectComponent, gcoGameObject* subjectObject)
{
    if (list.isEmpty())
        return true;
    return s_conditionListCheck && s_conditionListCheck(list, subjectComponent, subjectObject);
}

bool pliSkillTree::checkConditions(const pliSkillTree* tree, gcoGameObject* subjectComponent,
                                   gcoGameObject* subjectObject)
{
    return tree && checkList(tree->conditions, subjectComponent, subjectObject);
}
} // namespace ZendelGame
