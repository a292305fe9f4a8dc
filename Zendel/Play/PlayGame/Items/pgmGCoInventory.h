#pragma once
// pgmGCoInventory (component "Inventory"): the lines of items an actor holds.
// The party's inventory sits on the game state (its gold is the item
// "item_gold" in it), traders carry one filled from their definition, and
// any actor with one can receive loot.
//
// Lines are kept in display order, new lines at the end. A line names its
// item by a resolved identifier (pointers into the loaded item library) and
// the upgraded flag; only resolved identifiers are added or removed, and
// lines are matched by their four parts and the upgraded flag. A count of -1
// is an unlimited supply. How adds and removals treat the lines of an item
// is the item's stack mode (part 0 decides), unless the caller names one.
//
// Around a reload of the item library every line turns to text and back, so
// that no line points into a library that is gone.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Play/PlayLibrary/Items/pliItemId.h"

namespace Zendel
{
class zdiArchive;
}

namespace ZendelGame
{
class gcoGameActor;
struct pliCharacter;
struct pliItemDesc;
struct pliSkill;

// An item and whether it is its upgraded variant. Keys are equal when their
// upgraded flags and their four parts are; kind and text play no part.
struct pgmItemKey
{
    pgmItemKey() = default;
    // Resolved, of one part.
    explicit pgmItemKey(const pliItemDesc* item, bool isUpgraded = false) : id(item), upgraded(isUpgraded) {}
    // Resolved when every '#'-separated id of the text is in the loaded item
    // library, else text.
    explicit pgmItemKey(const char* text, bool isUpgraded = false) : id(text), upgraded(isUpgraded) {}
    pgmItemKey(const pgmItemKey& other) = default;
    pgmItemKey& operator=(const pgmItemKey& other);

    bool operator==(const pgmItemKey& other) const { return upgraded == other.upgraded && id.hasSameParts(other.id); }
    bool isResolved() const { return id.getKind() == pliItemId::RESOLVED; }
    // The base item (part 0), which decides the item's rules; null when empty.
    const pliItemDesc* getBaseItem() const { return id.getPart(0); }

    // "ItemId" (written in text form; read back and resolved against the
    // loaded item library) and, for a version above 1, "IsUpgraded".
    bool serialize(Zendel::zdiArchive& archive, int32_t version);

    pliItemId id;
    bool upgraded = false;
};

// One inventory line: a key, whether the player has not looked at it yet,
// and its count (-1: unlimited). A default entry is empty, new, of count 1.
struct pgmInventoryEntry : pgmItemKey
{
    pgmInventoryEntry() = default;
    pgmInventoryEntry(const pgmItemKey& key, int32_t lineCount, bool lineIsNew)
        : pgmItemKey(key), isNew(lineIsNew), count(lineCount)
    {
    }
    pgmInventoryEntry(const pgmInventoryEntry& other) = default;
    pgmInventoryEntry& operator=(const pgmInventoryEntry& other);

    bool isNew = true;
    int32_t count = 1;
};

// One line of a reference list (a trader's goods): an item id text and a
// count (-1: unlimited).
struct pgmInventoryReferenceItem
{
    const char* id = nullptr;
    int32_t count = 0;
};

// What an inventory holds more (positive) or less (negative) of an item
// than a reference list.
struct pgmInventoryDifference
{
    pgmItemKey key;
    int32_t difference = 0;
};

class pgmGCoInventory : public gcoGameComponent
{
    GCO_DECLARE_CLASS()

public:
    // The new-item flags: a new main-hand weapon, other new equipment, a new
    // kit.
    enum NewItemFlag : int32_t
    {
        kNewMainWeapon = 0,
        kNewEquipment = 1,
        kNewKit = 2,
        kNewItemFlagCount = 3,
    };
    // The most lines one add of a "MULTIPLE" item makes (one line a unit):
    // a count from data beyond it is refused rather than filling memory.
    static constexpr int32_t kMaxMultipleLines = 1000;
    // The version of the saved section, which is also the version the other
    // savers of item keys (the player equipment) store with them.
    static constexpr int32_t kSaveVersion = 6;

    using gcoGameComponent::gcoGameComponent;
    static gcoGameObject* createWithArg(uintptr_t id);
    // The actor's inventory: the one a character caches, else the
    // component; null without actor or inventory.
    static pgmGCoInventory* fromActor(const gcoGameActor* actor);

    // --- overrides
    // The base copy, then the source's lines in order (filters, flags and
    // pending names stay as they are).
    bool copyInto(gcoGameObject* target) const override;
    // Library reload: lines turn to text before the libraries are replaced
    // and are resolved again after.
    void onGameEvent(const gcoGameEvent* event) override;
    // Disabling drops the new-item names not yet reported.
    void refreshEnabled(bool enabled) override;
    // The saved section "Inventory" (version 6): the lines with their keys,
    // new flags and counts, then the new-item flags. A section that is
    // damaged (a count past the lines present or negative, a line without
    // its id, a count no line can hold) is refused whole: the inventory
    // stays as it was. A loaded inventory holds exactly the saved lines.
    bool serializeState(Zendel::zdiArchive& archive) override;

    // Adds the entry's units by the mode (0: the base item's stack mode):
    // 1 UNIQUE appends it only when no line matches, 2 MULTIPLE appends one
    // line per unit, 3 STACK and 4 STACK_PERSISTENT add to the first matching
    // line or append one. An unlimited line takes nothing more; an unlimited
    // entry makes the matching line unlimited. False for an identifier that
    // is not resolved, a count below -1, an unknown mode, or a "MULTIPLE"
    // count above kMaxMultipleLines (nothing changes).
    bool addItem(const pgmInventoryEntry& entry, int32_t mode);
    // Whether addItem would take the entry (short of memory).
    bool acceptsItem(const pgmInventoryEntry& entry, int32_t mode) const;
    // Takes the entry's count of units from the matching lines, from the
    // first, by the mode (0: the base item's): UNIQUE and MULTIPLE lines are
    // one unit each; stacks give what they hold and go when emptied, an
    // unlimited one gives everything. A STACK_PERSISTENT item left with none
    // keeps one line at 0, at the end. Nothing for an identifier that is not
    // resolved or a count of 0 or below.
    void removeItem(const pgmInventoryEntry& entry, int32_t mode);
    // Takes the old entry's count of its item out and puts the new entry in
    // its place (an unlimited old item is not consumed: the new one is just
    // added). False, with nothing changed, for an old identifier that is not
    // resolved, when fewer units are held than asked, or when no line of
    // the old item exists.
    bool replaceItem(const pgmInventoryEntry& oldEntry, const pgmInventoryEntry& newEntry);

    // The sum of the matching lines' counts (at most the largest count); -1
    // as soon as one of them is unlimited; 0 when none matches.
    int32_t getItemCount(const pgmItemKey& key) const;
    bool hasItem(const pgmItemKey& key) const { return findEntryIndex(key) >= 0; }
    // The first matching line, null when none (valid until the next change).
    pgmInventoryEntry* findEntry(const pgmItemKey& key);
    const pgmInventoryEntry* findEntry(const pgmItemKey& key) const;
    // Sets the new flag of the first matching line.
    void setItemNew(const pgmItemKey& key, bool isNew);
    bool getNewItemFlag(int32_t index) const;
    void setNewItemFlag(int32_t index, bool value);
    int32_t getEntryCount() const { return m_entries.getCount(); }
    const CommonCore::zdVector<pgmInventoryEntry>& getEntries() const { return m_entries; }
    // Writes every line (item, count, new mark) to the host's log.
    void dumpState() const;

    // Empties the inventory, then adds the character's trade goods that are
    // in the item library with a positive or unlimited count.
    void fillFromCharacterDefinition(const pliCharacter* character);
    // For each item of the reference or of the inventory, what the
    // inventory holds more or less than the reference (items unlimited on
    // either side and equal sums give nothing). Ids of the reference that
    // are not in the item library are left out.
    void computeDifference(const pgmInventoryReferenceItem* reference, int32_t referenceCount,
                           CommonCore::zdVector<pgmInventoryDifference>& out) const;

    // Ids of items that arrived while no line of them existed, not yet
    // reported to the host.
    const CommonCore::zdVector<CommonCore::zdString>& getNewItemNames() const { return m_newItemNames; }
    // Posts the pending names to the host (event {5, 51} with the address of
    // the name vector, read during the call), then forgets them.
    void flushNewItemNames();
    // Room for count names of up to length characters waiting to be
    // reported, made now (for the party's inventory, with the level) so
    // that items arriving in play ask the host for nothing: a reported
    // name's string is kept for the next one. False when the host refused
    // (what was made is kept).
    bool reserveNewItemNames(int32_t count, uint32_t length);

    // Debug: adds every item of the loaded item library of that type, 10 of
    // each stacked consumable (ingredients, ammunition, potions, bombs,
    // traps), 1 of others. The number of items added.
    uint32_t addAllLibraryItemsOfType(int32_t itemType);
    // Debug: one of every item of the loaded item library. The number added.
    uint32_t addLibraryItems();
    // The item cost of a skill launch: 0 when the inventory holds at least
    // the skill's itemCost of its itemId or an unlimited supply (or the skill
    // costs no item), else 5 (not enough items).
    int32_t checkItemCost(const pliSkill* skill) const;

    // Editor filter of the "ITEM\Item<N>" properties.
    bool getFilterEquipment() const { return m_filterEquipment; }
    void setFilterEquipment(bool value);
    int32_t getFilterType() const { return m_filterType; }
    void setFilterType(int32_t value);
    bool getInvertFilter() const { return m_invertFilter; }
    void setInvertFilter(bool value) { m_invertFilter = value; }
    // The text of the n-th line that passes the editor filter: its item id
    // text, " - ", its count ("+oo" when unlimited); empty when there is no
    // such line. The text is shared by all inventories until the next call.
    const char* getFilteredLineText(int32_t index) const;
    // Editor: one unit of the item of that id with its own stack mode; ids
    // not in the library are ignored.
    bool addLibraryItem(const char* id);
    // Editor: every item of the loot of that id with its full count (no
    // roll, no gold, no experience).
    bool addLootItems(const char* lootId);

private:
    int32_t findEntryIndex(const pgmItemKey& key, int32_t from = 0) const;
    bool passesFilter(const pgmInventoryEntry& entry) const;
    void addNewItemName(const char* id);
    // The pending names go among the kept strings (their buffers with them).
    void dropNewItemNames();

    CommonCore::zdVector<pgmInventoryEntry> m_entries;
    bool m_newItemFlags[kNewItemFlagCount] = {};
    bool m_filterEquipment = false;
    int32_t m_filterType = 0;
    bool m_invertFilter = false;
    CommonCore::zdVector<CommonCore::zdString> m_newItemNames;
    // Strings of names reported or dropped, emptied, their buffers kept.
    CommonCore::zdVector<CommonCore::zdString> m_spareNames;
};

// Whether an id read from a save names an item: resolved, or a text with
// some id in it (kept as text when the library lacks it). An empty id, or
// one of separators only, is damage.
bool pgmHasSavedItemId(const pliItemId& id);

// --- the actor-level functions (nothing without actor or inventory)
pgmGCoInventory* pgmGetInventory(const gcoGameActor* actor);
// 0 unless the entry's identifier is resolved.
int32_t pgmGetInventoryItemCount(const gcoGameActor* actor, const pgmItemKey& key);
bool pgmInventoryAddItem(gcoGameActor* actor, const pgmInventoryEntry& entry);
bool pgmInventoryAddItemCount(gcoGameActor* actor, const pgmItemKey& key, int32_t count);
void pgmInventoryRemoveItem(gcoGameActor* actor, const pgmItemKey& key, int32_t count);
bool pgmReplaceInventoryItem(gcoGameActor* actor, const pgmItemKey& oldKey, int32_t oldCount, const pgmItemKey& newKey,
                             int32_t newCount);
// Removes count units of the item of that id text (-1: everything held).
void pgmRemoveInventoryItemByName(const char* id, int32_t count, gcoGameActor* actor);
} // namespace ZendelGame
