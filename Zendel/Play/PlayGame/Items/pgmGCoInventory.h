#pragma once
// pgmGCoInventory: the inventory component: lines of items (identifier,
// count, new and upgraded flags). A count of -1 is an unlimited supply.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameComponent.h"

namespace ZendelGame
{
struct pliSkill;

// One inventory line: the item identifier (owned), the count (-1 =
// unlimited), the new flag and the upgraded flag.
struct pgmInventoryEntry
{
    CommonCore::zdString id;
    int32_t count = 0;
    bool isNew = false;
    bool upgraded = false;
};

// An item key: an identifier and the upgraded flag (not upgraded unless set).
struct pgmItemKey
{
    explicit pgmItemKey(const char* identifier, bool isUpgraded = false) : id(identifier), upgraded(isUpgraded) {}
    CommonCore::zdString id;
    bool upgraded = false;
};

class pgmGCoInventory : public gcoGameComponent
{
    GCO_DECLARE_CLASS()

public:
    using gcoGameComponent::gcoGameComponent;
    static gcoGameObject* createWithArg(uintptr_t id);

    // Adds count items (-1: an unlimited supply) to the line of that
    // identifier and upgraded flag, or to a new line. False for a null or
    // empty identifier, a count of 0 or below -1, or a refused block.
    bool addItem(const char* identifier, int32_t count, bool upgraded = false);
    // Adds every item of the loaded item library whose type is itemType:
    // 10 of each for the stacked consumables (ingredients, ammunition,
    // potions, bombs, traps), 1 of each otherwise. The number of items
    // whose line was added to (0 without a library or with no such item).
    uint32_t addAllLibraryItemsOfType(int32_t itemType);
    // The sum of the counts of the lines whose identifier and upgraded flag
    // match the key; -1 as soon as a matching line is unlimited.
    int32_t getItemCount(const pgmItemKey& key) const;
    // Takes count items (-1: every item held) from the lines that match the
    // key, in line order; a line left empty goes away, an unlimited line
    // gives what is asked and stays. The number taken (0 for a count of 0 or
    // below -1, or when nothing matches).
    int32_t removeItem(const pgmItemKey& key, int32_t count);

    // The item cost of a skill launch: 0 (paid) when the inventory holds at
    // least the skill's itemCost items of its itemId (not upgraded), or an
    // unlimited supply of it, or when the skill costs no item; else 5 (not
    // enough items, pliESkillLaunchFailure).
    int32_t checkItemCost(const pliSkill* skill) const;

    const CommonCore::zdVector<pgmInventoryEntry>& getEntries() const { return m_entries; }

private:
    CommonCore::zdVector<pgmInventoryEntry> m_entries;
};
} // namespace ZendelGame
