// The inventory on real lines: every stack mode on adds and removals,
// unlimited supplies, replacing in place, the new-item flags and names, a
// merchant's stock and its difference, copies, a library reload, the editor
// properties, the actor-level functions, and counts from data that would
// overflow.
#include "PlayGame/ItemLibraryFixture.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayGame/Items/pgmGCoPlayerEquipment.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Items/pliEquipmentDefaultSet.h"
#include "Play/PlayLibrary/Items/pliEquipmentSetEntry.h"
#include "Play/PlayLibrary/Items/pliInventoryItem.h"
#include "Play/PlayLibrary/Items/pliTradeSettings.h"
#include "hostArchive.h"

#include <climits>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
using Lines = std::vector<std::string>;

// Tests act on the fixture's inventory, fill it with entry() and compare lines(), which gives one
// "id count" string per line in inventory order. A "*" marks an upgraded line and a count of -1 an
// unlimited one, so an expected list checks order, counts and flags at once.
class InventoryTest : public ZendelTest::ItemWorldTest
{
protected:
    // The key holds the id and the upgraded flag, so plain and upgraded units are counted apart.
    // The result adds up the lines of that key (five lines of 1 give 5), but is -1 as soon as one
    // of them is unlimited.
    int32_t count(const char* id, bool upgraded = false) const
    {
        return inventory->getItemCount(pgmItemKey(id, upgraded));
    }
    // Gives one string per NEW_ITEMS event, so the size is the number of reports and not of items.
    // The kind is tested together with the code, because codes are numbered per kind: the library
    // events further down use codes 0 and 1.
    std::vector<std::string> newItemEvents() const
    {
        std::vector<std::string> names;
        for (const gcoGameEvent& event : host.postedEvents())
            if (event.kind == gcoGameEventKind::GAMEPLAY && event.code == gcoGameplayEventCode::NEW_ITEMS)
                names.push_back("posted");
        return names;
    }
};

// Each stack mode through a run of adds and removals (mode 0: the item's
// own mode).
struct StackCase
{
    const char* name;
    // Gets an inventory that was just emptied, so a case must not count on lines of the case
    // before it. It may also check the results of single calls with EXPECT macros.
    std::function<void(pgmGCoInventory&)> run;
    Lines expected;
};

// Lines are compared after the whole run, so a case shows the combined effect of its calls.
// Passing 0 as the mode asks for the item's own mode; another value is taken as the caller's
// choice.
TEST_F(InventoryTest, EachStackModeAddsAndRemovesByItsRule)
{
    auto e = [](const char* id, int32_t n) { return entry(id, n); };
    const std::vector<StackCase> cases = {
        {"a stack grows on its first line",
         [&](pgmGCoInventory& inv)
         {
             inv.addItem(e("potion", 2), 0);
             inv.addItem(e("ring", 1), 0);
             inv.addItem(e("potion", 3), 0);
         },
         {"potion 5", "ring 1"}},
        {"a stack removal empties lines from the first on",
         [&](pgmGCoInventory& inv)
         {
             // The potions come to 3 + 4 = 7 over five lines. Removing 5 takes the 3 of the first
             // line, then two lines of 1. Emptied lines disappear, which leaves two lines of 1.
             inv.addItem(e("potion", 3), 0);
             inv.addItem(e("potion", 4), pliELibItemStackMode_MULTIPLE); // four lines of 1
             inv.removeItem(e("potion", 5), 0);
         },
         {"potion 1", "potion 1"}},
        {"multiple: one line per unit, removals take the first lines",
         [&](pgmGCoInventory& inv)
         {
             // Three lines of 1, then the ring, then a fourth arrow at the end. Removing 2 takes
             // the first two arrows, so the third now stands before the ring and the late one
             // after it.
             inv.addItem(e("arrow", 3), 0);
             inv.addItem(e("ring", 1), 0);
             inv.addItem(e("arrow", 1), 0);
             inv.removeItem(e("arrow", 2), 0);
         },
         {"arrow 1", "ring 1", "arrow 1"}},
        {"unique: a second add appends nothing",
         [&](pgmGCoInventory& inv)
         {
             // Both adds answer true, although the second changes no line and its count of 4 is
             // ignored. A true result therefore means the item is held, not that something was
             // appended.
             EXPECT_TRUE(inv.addItem(e("ring", 1), 0));
             EXPECT_TRUE(inv.addItem(e("ring", 4), 0));
         },
         {"ring 1"}},
        {"a persistent item emptied keeps a line at 0, moved to the end",
         [&](pgmGCoInventory& inv)
         {
             // Removing 5 of 2 stops at 0 and does not go negative, which matters because -1 would
             // read as an unlimited supply.
             inv.addItem(e("elixir", 2), 0);
             inv.addItem(e("ring", 1), 0);
             inv.removeItem(e("elixir", 5), 0);
         },
         {"ring 1", "elixir 0"}},
        {"removing a persistent item not held makes its zero line",
         [&](pgmGCoInventory& inv) { inv.removeItem(e("elixir", 1), 0); },
         {"elixir 0"}},
        {"a persistent item partly removed keeps its line",
         [&](pgmGCoInventory& inv)
         {
             // The count stays above 0 here (3 - 1 = 2), so the rule for emptied persistent items
             // does not come into play.
             inv.addItem(e("elixir", 3), 0);
             inv.removeItem(e("elixir", 1), 0);
         },
         {"elixir 2"}},
        {"the caller's mode wins over the item's",
         [&](pgmGCoInventory& inv)
         {
             // Potions stack by their own mode, but the caller's mode makes two lines of 1. The
             // removal, again in a mode that is not the potion's own, takes one of them and leaves
             // the other.
             inv.addItem(e("potion", 2), pliELibItemStackMode_MULTIPLE);
             inv.removeItem(e("potion", 1), pliELibItemStackMode_UNIQUE);
         },
         {"potion 1"}},
        {"upgraded lines are apart from plain ones",
         [&](pgmGCoInventory& inv)
         {
             // Were the upgraded flag not part of the match, the 2 plain potions would join the
             // first line, and the removal would take from them.
             inv.addItem(entry("potion", 1, true), 0);
             inv.addItem(e("potion", 2), 0);
             inv.removeItem(entry("potion", 1, true), 0);
         },
         {"potion 2"}},
        {"a mode of none, an item not in the library and a count below -1 add nothing",
         [&](pgmGCoInventory& inv)
         {
             // With mode 0 the item's own mode is looked up, and for this item that is none, so
             // there is no rule to add by.
             EXPECT_FALSE(inv.addItem(e("odd", 1), 0));
             // A valid mode from the caller does not help an id that the library lacks.
             EXPECT_FALSE(inv.addItem(e("unknown", 1), pliELibItemStackMode_STACK));
             // Of the negative counts only -1 has a meaning; -3 is refused and not treated as
             // unlimited or as a removal.
             EXPECT_FALSE(inv.addItem(e("potion", -3), 0));
             // 7 is no stack mode, so the add is refused; it does not fall back to the item's own
             // mode.
             EXPECT_FALSE(inv.addItem(e("potion", 1), 7));
         },
         {}},
    };
    for (const StackCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        inventory->fillFromCharacterDefinition(nullptr); // empties it
        test.run(*inventory);
        EXPECT_EQ(lines(*inventory), test.expected);
    }
}

// The count -1 is a marker and not a number to calculate with: adds and removals of finite amounts
// must leave it alone, or -1 + 5 would turn an endless supply into 4 arrows.
TEST_F(InventoryTest, AnUnlimitedSupplyIsOneLineThatNothingConsumes)
{
    // Unlimited arrows (a "MULTIPLE" item) are still one line.
    EXPECT_TRUE(inventory->addItem(entry("arrow", -1), 0));
    EXPECT_EQ(lines(*inventory), Lines({"arrow -1"}));
    inventory->setNewItemFlag(pgmGCoInventory::kNewKit, false);
    // The add answers true, as the item is held, but makes no lines of 1 beside the unlimited one,
    // even though the arrow's own mode is one line per unit.
    EXPECT_TRUE(inventory->addItem(entry("arrow", 5), 0));
    // The caller's mode does not matter either: a removal by the stack rule leaves the line at -1.
    inventory->removeItem(entry("arrow", 2), pliELibItemStackMode_STACK);
    EXPECT_EQ(lines(*inventory), Lines({"arrow -1"}));
    EXPECT_EQ(count("arrow"), -1);

    // Counting meets the unlimited line after finite ones.
    inventory->addItem(entry("potion", 2), pliELibItemStackMode_MULTIPLE);
    inventory->addItem(entry("potion", 3), pliELibItemStackMode_MULTIPLE);
    EXPECT_EQ(count("potion"), 5);
    // The first potion line turns unlimited in its place and the other four lines of 1 stay. The
    // count must then be -1 and not the sum of the lines, which would be -1 + 4 = 3.
    inventory->addItem(entry("potion", -1), 0);
    EXPECT_EQ(count("potion"), -1);
    EXPECT_EQ(lines(*inventory), Lines({"arrow -1", "potion -1", "potion 1", "potion 1", "potion 1", "potion 1"}));
}

// Three separate records of newness are checked here: the flags per group of items, the list of
// names waiting to be reported, and the isNew mark on each line. Clearing one is done by its own
// call.
TEST_F(InventoryTest, NewItemsSetTheirFlagsAndAreReportedOnce)
{
    inventory->addItem(entry("potion", 1), 0);
    inventory->addItem(entry("sword", 1), 0);
    inventory->addItem(entry("helm", 1), 0);
    inventory->addItem(entry("kit", 1), 0);
    inventory->addItem(entry("potion", 1), 0); // held already: no new name
    // Runs over every flag index, so a flag added to the inventory later needs an item above that
    // raises it.
    for (int32_t flag = 0; flag < pgmGCoInventory::kNewItemFlagCount; ++flag)
        EXPECT_TRUE(inventory->getNewItemFlag(flag)) << flag;
    std::vector<std::string> names;
    for (const CommonCore::zdString& name : inventory->getNewItemNames())
        names.push_back(name.c_str());
    EXPECT_EQ(names, Lines({"potion", "sword", "helm", "kit"}));

    // A unique item held again still sets its flag.
    inventory->setNewItemFlag(pgmGCoInventory::kNewMainWeapon, false);
    // The add appends no line, since the sword is held, yet the flag cleared just before must be
    // up again.
    inventory->addItem(entry("sword", 1), 0);
    EXPECT_TRUE(inventory->getNewItemFlag(pgmGCoInventory::kNewMainWeapon));

    // The adds above may have posted events of their own; clearing them first makes the count
    // below that of the two flushes.
    host.clearPostedEvents();
    inventory->flushNewItemNames();
    // The first flush empties the list, so this one finds no names and must post nothing. That is
    // why one event is expected for two calls.
    inventory->flushNewItemNames();
    EXPECT_EQ(newItemEvents().size(), 1u);
    EXPECT_TRUE(inventory->getNewItemNames().isEmpty());

    // Disabling drops what was not reported.
    inventory->addItem(entry("ring", 1), 0);
    inventory->refreshEnabled(false);
    EXPECT_TRUE(inventory->getNewItemNames().isEmpty());

    // Clears the mark of a single line; the line itself stays and is looked up next.
    inventory->setItemNew(pgmItemKey("potion"), false);
    ASSERT_NE(inventory->findEntry(pgmItemKey("potion")), nullptr);
    EXPECT_FALSE(inventory->findEntry(pgmItemKey("potion"))->isNew);
    // No arrow was added in this test: a key that is not held gives a null pointer, so callers
    // must test the result before using it.
    EXPECT_EQ(inventory->findEntry(pgmItemKey("arrow")), nullptr);
}

// Checks that the reserved strings are reused, by recording where memory is requested while names
// come and go. The names themselves are compared too, since a reused string must not keep text
// from the round before.
TEST_F(InventoryTest, NewItemNamesAreWrittenIntoTheStringsKeptForThem)
{
    // The lines' room is made first: only the names are watched.
    inventory->addItem(entry("ring", 1), 0);
    inventory->flushNewItemNames();
    // Makes room for exactly the two names that each round adds; with a third name in the loop the
    // tally would no longer be free of strings.
    ASSERT_TRUE(inventory->reserveNewItemNames(2, 8));
    std::map<std::string, uint64_t> sources;
    // From here on the memory counts requests by source into the local map, until it is given a
    // null pointer below.
    memory().setSourceTally(&sources);
    // Rounds 0 and 2 report the names and round 1 drops them by disabling the inventory. Round 2
    // thus shows that the strings also outlive a drop.
    for (int round = 0; round < 3; ++round)
    {
        SCOPED_TRACE(round);
        inventory->addItem(entry("potion", 1), 0);
        inventory->addItem(entry("sword", 1), 0);
        std::vector<std::string> names;
        for (const CommonCore::zdString& name : inventory->getNewItemNames())
            names.push_back(name.c_str());
        EXPECT_EQ(names, Lines({"potion", "sword"}));
        // Reported or dropped, the strings are kept for the next names.
        if (round == 1)
            inventory->refreshEnabled(false);
        else
            inventory->flushNewItemNames();
        EXPECT_TRUE(inventory->getNewItemNames().isEmpty());
        // An item still held gives no new name, so both are taken out to make the next round's
        // adds count as new again.
        inventory->removeItem(entry("potion", 1), 0);
        inventory->removeItem(entry("sword", 1), 0);
    }
    // The tally points at a local map, so it must be detached before the map goes away, and before
    // the map is walked.
    memory().setSourceTally(nullptr);
    // rfind with position 0 matches only at the start, so this is a prefix test. Requests from
    // other sources, such as the lines, are allowed.
    for (const auto& [where, count] : sources)
        EXPECT_NE(where.rfind("CommonCore\\zdString", 0), 0u) << where << ": " << count;

    // More names than the room: the others take their own strings.
    for (const char* id : {"potion", "sword", "helm"})
        inventory->addItem(entry(id, 1), 0);
    std::vector<std::string> names;
    for (const CommonCore::zdString& name : inventory->getNewItemNames())
        names.push_back(name.c_str());
    // Two names fit the reserved strings and the third does not; the order of adding must hold
    // across that border.
    EXPECT_EQ(names, Lines({"potion", "sword", "helm"}));
}

struct ReplaceCase
{
    const char* name;
    std::vector<std::pair<const char*, int32_t>> start; // added with their own modes
    // The item and count to give up, then the item and count to receive.
    std::pair<const char*, int32_t> from, to;
    // What replaceItem answers. In the false rows the expected lines equal the starting ones: a
    // refusal must not leave half a replacement.
    bool result;
    Lines expected;
};

// A replacement is a removal and an add that succeed or fail together, with the new item placed
// where the old one stood. Each row starts from an emptied inventory.
TEST_F(InventoryTest, ReplacingKeepsThePlaceOfTheReplacedLine)
{
    // The place matters only for an item without a line: 1 of 3 potions swapped for 2 iron gives
    // iron 2 just before potion 2. Iron already held as 1 grows to 3 on its own line instead. With
    // an unlimited old item nothing is taken, and the new item goes after it.
    const std::vector<ReplaceCase> cases = {
        {"part of a stack: the new item goes just before it",
         {{"ring", 1}, {"potion", 3}},
         {"potion", 1},
         {"iron", 2},
         true,
         {"ring 1", "iron 2", "potion 2"}},
        {"the whole stack: the new item takes its line",
         {{"ring", 1}, {"potion", 3}, {"kit", 1}},
         {"potion", 3},
         {"iron", 2},
         true,
         {"ring 1", "iron 2", "kit 1"}},
        {"the new item held already: its line grows, the emptied line goes",
         {{"iron", 1}, {"potion", 3}},
         {"potion", 3},
         {"iron", 2},
         true,
         {"iron 3"}},
        {"a unique item not held takes the place (the replaced item is not lost for nothing)",
         {{"potion", 1}},
         {"potion", 1},
         {"ring", 1},
         true,
         {"ring 1"}},
        {"a unique item held already is not added again",
         {{"ring", 1}, {"potion", 2}},
         {"potion", 2},
         {"ring", 1},
         true,
         {"ring 1"}},
        {"not enough held: nothing changes", {{"potion", 2}}, {"potion", 3}, {"iron", 1}, false, {"potion 2"}},
        {"nothing of the old item, even for 0: nothing changes",
         {{"potion", 2}},
         {"iron", 0},
         {"ring", 1},
         false,
         {"potion 2"}},
        {"an old item not in the library: nothing changes",
         {{"potion", 2}},
         {"unknown", 1},
         {"ring", 1},
         false,
         {"potion 2"}},
        {"an unlimited old item is not consumed",
         {{"potion", -1}},
         {"potion", 5},
         {"iron", 2},
         true,
         {"potion -1", "iron 2"}},
    };
    for (const ReplaceCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        inventory->fillFromCharacterDefinition(nullptr);
        // A failed start would make the row's result meaningless, so it ends the test here.
        for (const auto& [id, n] : test.start)
            ASSERT_TRUE(inventory->addItem(entry(id, n), 0));
        EXPECT_EQ(
            inventory->replaceItem(entry(test.from.first, test.from.second), entry(test.to.first, test.to.second)),
            test.result);
        EXPECT_EQ(lines(*inventory), test.expected);
    }
}

// Stock from data goes through the library first: entries with an unknown id or a count of 0 leave
// no line. The same raw list later serves as the reference, so the comparison must skip these
// entries as well.
TEST_F(InventoryTest, AMerchantsStockComesFromItsDefinitionAndIsComparedWithIt)
{
    auto* merchant = m_builder.create<pliCharacter>();
    auto* trade = m_builder.create<pliTradeSettings>();
    auto* goods = m_builder.createArray<pliInventoryItem>(5);
    const std::pair<const char*, int32_t> stock[] = {
        {"potion", 3}, {"arrow", -1}, {"unknown", 2}, {"ring", 0}, {"iron", 4}};
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_TRUE(goods[i].id.assign(stock[i].first));
        goods[i].count = stock[i].second;
    }
    trade->inventoryItems.set(goods, 5);
    merchant->tradeSettings = trade;

    // This kit must be gone after the fill, which replaces the contents and does not add to them.
    inventory->addItem(entry("kit", 1), 0);
    inventory->fillFromCharacterDefinition(merchant);
    EXPECT_EQ(lines(*inventory), Lines({"potion 3", "arrow -1", "iron 4"}));

    // The player bought 2 potions and all the iron, and sold a helm.
    inventory->removeItem(entry("potion", 2), 0);
    inventory->removeItem(entry("iron", 4), 0);
    inventory->addItem(entry("helm", 1), 0);
    const pgmInventoryReferenceItem reference[] = {
        {"potion", 3}, {"arrow", -1}, {"unknown", 2}, {"ring", 0}, {"iron", 4}};
    CommonCore::zdVector<pgmInventoryDifference> differences;
    // The difference is held minus reference: potions 1 - 3 = -2, iron 0 - 4 = -4, helm 1 - 0 = 1.
    // Arrows are unlimited on both sides and give no row, nor do the unknown id and the ring at 0.
    // Reference items come first in their order, then items held beyond them.
    inventory->computeDifference(reference, 5, differences);
    std::vector<std::string> found;
    for (const pgmInventoryDifference& difference : differences)
        found.push_back(std::string(difference.key.getBaseItem()->getId()) + " " +
                        std::to_string(difference.difference));
    EXPECT_EQ(found, Lines({"potion -2", "iron -4", "helm 1"}));
}

TEST_F(InventoryTest, ACopyTakesTheLinesAndALibraryReloadKeepsThem)
{
    inventory->addItem(entry("potion", 2), 0);
    inventory->addItem(entry("sword", 1, true), 0);
    inventory->addItem(pgmInventoryEntry(pgmItemKey("sword#hilt"), 1, true), 0);
    // Set to something other than 0 so that the check on the copy can tell whether the filter came
    // along.
    inventory->setFilterType(pliELibItemType_POTION);

    gcoGameActor* other = spawn(*level, "other", "PlayCharacter");
    auto* copy = gcoInstanceAs<pgmGCoInventory>(other->getOrCreateComponent("Inventory", true, false));
    ASSERT_NE(copy, nullptr);
    // The copy replaces what the target holds, so this kit must not show up among the copied
    // lines.
    copy->addItem(entry("kit", 1), 0);
    ASSERT_TRUE(inventory->copyInto(copy));
    EXPECT_EQ(lines(*copy), Lines({"potion 2", "sword* 1", "sword#hilt 1"}));
    EXPECT_EQ(copy->getFilterType(), 0) << "filters are not copied";

    gcoGameEvent replacing;
    replacing.kind = gcoGameEventKind::LIBRARY;
    replacing.code = 0;
    // Code 0 comes before the library is replaced: the lines turn their ids into text, shown by
    // the leading "?". The text form has three separators, so "potion" becomes "potion###" and
    // "sword#hilt" becomes "sword#hilt##". Upgraded flags and counts are untouched.
    inventory->onGameEvent(&replacing);
    EXPECT_EQ(lines(*inventory), Lines({"?potion### 2", "?sword###* 1", "?sword#hilt## 1"}));
    gcoGameEvent replaced = replacing;
    replaced.code = 1;
    // Code 1 comes after the replacement and resolves the texts against the library again. It
    // relies on code 0 having run before.
    inventory->onGameEvent(&replaced);
    EXPECT_EQ(lines(*inventory), Lines({"potion 2", "sword* 1", "sword#hilt 1"}));
    // Searching by a freshly made key must match the lines that were resolved again, not just
    // print the same.
    EXPECT_EQ(count("potion"), 2);
}

// The editor reaches the inventory through named properties. These calls answer true for an id
// that adds nothing, so the lines are compared to see what really happened.
TEST_F(InventoryTest, TheEditorAddsItemsAndLootsAndListsFilteredLines)
{
    gcoPropertyInterface properties;
    gcoGameObject* object = inventory;
    // The last argument is the length of the text: 5 for "arrow". One unit is added per call.
    EXPECT_TRUE(properties.setFromText(object, "ITEMS\\AddItem", "arrow", 5));
    EXPECT_TRUE(properties.setFromText(object, "ITEMS\\AddItem", "unknown", 7));
    EXPECT_TRUE(properties.setFromText(object, "ITEMS\\AddItem", "helm", 4));
    // The loot's potions from data (4 000 000 000) stop at the largest count.
    EXPECT_TRUE(properties.setFromText(object, "ITEMS\\AddLoot", "chest", 5));
    EXPECT_EQ(lines(*inventory), Lines({"arrow 1", "helm 1", "potion 2147483647", "ring 1"}));
    // The stack is already at 2147483647; adding 5 must neither wrap to a negative count nor come
    // near the -1 of an unlimited supply.
    inventory->addItem(entry("potion", 5), 0);
    EXPECT_EQ(count("potion"), INT32_MAX) << "a stack stops at the largest count";
    inventory->addItem(entry("iron", -1), 0);

    // Counts lines and not units: arrow, helm, potion, ring and iron make 5.
    EXPECT_EQ(properties.getInt(object, "ITEMS\\ItemCount"), 5);

    struct FilterCase
    {
        bool equipment;
        // 0 stands for no filter by type.
        int32_t type;
        // Shows the lines that the filter would hide. With no filter set everything passes, so the
        // inverted list is empty, as in the last row.
        bool invert;
        Lines expected;
    };
    const FilterCase filters[] = {
        {false, 0, false, {"arrow### - 1", "helm### - 1", "potion### - 2147483647", "ring### - 1", "iron### - +oo"}},
        {true, 0, false, {"helm### - 1"}},
        {true, 0, true, {"arrow### - 1", "potion### - 2147483647", "ring### - 1", "iron### - +oo"}},
        {false, pliELibItemType_AMMO, false, {"arrow### - 1"}},
        {false, pliELibItemType_POTION, true, {"arrow### - 1", "helm### - 1", "ring### - 1", "iron### - +oo"}},
        {false, 0, true, {}},
    };
    for (const FilterCase& filter : filters)
    {
        // Each row writes all three settings, so nothing carries over from the row before.
        inventory->setFilterType(filter.type);
        EXPECT_TRUE(properties.setBool(object, "FILTER\\FilterEquipment", filter.equipment));
        EXPECT_TRUE(properties.setBool(object, "FILTER\\InvertFilter", filter.invert));
        Lines shown;
        for (int32_t n = 0; n < 30; ++n)
        {
            char name[32];
            std::snprintf(name, sizeof(name), "ITEM\\Item%d", n);
            // Cleared for every property, so an empty answer cannot show the text of the one
            // before.
            char text[128] = {};
            ASSERT_TRUE(properties.getText(text, sizeof(text), object, name));
            // Numbers past the last shown line still answer true but with empty text, so emptiness
            // and not the result ends the list.
            if (text[0])
                shown.push_back(text);
        }
        EXPECT_EQ(shown, filter.expected) << filter.equipment << " " << filter.type << " " << filter.invert;
    }
    // The two filters exclude each other.
    EXPECT_TRUE(properties.setEnum(object, "FILTER\\FilterType", pliELibItemType_KIT));
    EXPECT_FALSE(inventory->getFilterEquipment());
    EXPECT_TRUE(properties.setBool(object, "FILTER\\FilterEquipment", true));
    // The type was KIT until the equipment filter was turned on, so 0 here shows that it was
    // cleared.
    EXPECT_EQ(inventory->getFilterType(), 0);
}

// These functions take the actor and find its inventory themselves, so each must also cope with an
// actor that has none.
TEST_F(InventoryTest, ActorLevelFunctionsReachTheActorsInventory)
{
    EXPECT_EQ(pgmGetInventory(carrier), inventory);
    EXPECT_TRUE(pgmInventoryAddItemCount(carrier, pgmItemKey("potion"), 4));
    EXPECT_TRUE(pgmInventoryAddItem(carrier, entry("elixir", 2)));
    EXPECT_EQ(pgmGetInventoryItemCount(carrier, pgmItemKey("potion")), 4);
    EXPECT_EQ(pgmGetInventoryItemCount(carrier, pgmItemKey("unknown")), 0);
    pgmInventoryRemoveItem(carrier, pgmItemKey("potion"), 1);
    // Potions went from 4 to 3 by the removal; this takes 1 more and puts the ring before the
    // remaining 2.
    EXPECT_TRUE(pgmReplaceInventoryItem(carrier, pgmItemKey("potion"), 1, pgmItemKey("ring"), 1));
    // A count of -1 removes all that is held. The elixir is persistent, so a line at 0 remains at
    // the end.
    pgmRemoveInventoryItemByName("elixir", -1, carrier);
    EXPECT_EQ(lines(*inventory), Lines({"ring 1", "potion 2", "elixir 0"}));

    // This actor is given no inventory component. Asking for it must answer null, and adding must
    // fail without creating one.
    gcoGameActor* bare = spawn(*level, "bare", "PlayCharacter");
    EXPECT_EQ(pgmGetInventory(bare), nullptr);
    EXPECT_FALSE(pgmInventoryAddItemCount(bare, pgmItemKey("potion"), 1));
    EXPECT_EQ(pgmGetInventory(nullptr), nullptr);
    pgmRemoveInventoryItemByName("potion", 1, nullptr);
}

TEST_F(InventoryTest, AMultipleItemCountBeyondTheLineLimitIsRefused)
{
    // One line per unit would mean two thousand million lines. The count is refused as a whole
    // before anything is stored, so neither a line nor a new name is left behind.
    EXPECT_FALSE(inventory->addItem(entry("arrow", 2000000000), 0));
    EXPECT_EQ(inventory->getEntryCount(), 0);
    EXPECT_TRUE(inventory->getNewItemNames().isEmpty());
    // The limit itself is still accepted.
    EXPECT_TRUE(inventory->addItem(entry("arrow", pgmGCoInventory::kMaxMultipleLines), 0));
    EXPECT_EQ(count("arrow"), pgmGCoInventory::kMaxMultipleLines);
}
// The player's equipment puts what it comes to wear into the party's
// inventory: the naked and default sets seen already, a selected set new;
// an item held already is not added again.
TEST_F(InventoryTest, ThePlayersSetsArriveInThePartyInventory)
{
    pgmGAcGameState* party = pgmGAcGameState::createInWorld(level);
    ASSERT_NE(party, nullptr);
    pgmGCoInventory* shared = party->getInventory();
    ASSERT_NE(shared, nullptr);
    // Builds a set whose items are named by id, in the order given; the order decides in which
    // order their lines arrive.
    auto set = [&](std::vector<const char*> ids)
    {
        auto* made = m_builder.create<pliEquipmentDefaultSet>();
        auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliEquipmentSetEntry>>(uint32_t(ids.size()));
        for (size_t i = 0; i < ids.size(); ++i)
        {
            slots[i] = m_builder.create<pliEquipmentSetEntry>();
            EXPECT_TRUE(slots[i]->id.assign(ids[i]));
        }
        made->items.set(slots, uint32_t(ids.size()));
        return made;
    };
    auto* hero = m_builder.create<pliCharacter>();
    hero->nakedSet = set({"helm"});
    hero->defaultSet = set({"sword"});
    auto* cycling = m_builder.createSlots<CommonCore::zdLibPtr<pliEquipmentDefaultSet>>(1);
    cycling[0] = set({"hilt", "sword"});
    hero->cyclingSets.set(cycling, 1);

    auto* equipment =
        gcoInstanceAs<pgmGCoPlayerEquipment>(carrier->getOrCreateComponent("PlayerEquipment", true, false));
    ASSERT_NE(equipment, nullptr);
    // The definition must be set before the reset, since the naked and default sets are taken from
    // it.
    equipment->setCharacterDefinition(hero);
    equipment->resetToDefaultSets();
    EXPECT_EQ(lines(*shared), Lines({"helm 1", "sword 1"}));
    for (const pgmInventoryEntry& line : shared->getEntries())
        EXPECT_FALSE(line.isNew);
    ASSERT_EQ(equipment->getSavedItemCount(), 2);

    // Set 0 is the first cycling set, hilt and sword. The sword is held already, so just the hilt
    // gets a line, and only that line counts as new.
    equipment->selectSet(0);
    EXPECT_EQ(lines(*shared), Lines({"helm 1", "sword 1", "hilt 1"}));
    ASSERT_NE(shared->findEntry(pgmItemKey("hilt")), nullptr);
    EXPECT_TRUE(shared->findEntry(pgmItemKey("hilt"))->isNew);
    EXPECT_EQ(lines(*inventory), Lines()) << "the wearer's own inventory is not the party's";
}
// A key alone is saved in text form and read back resolved against the
// loaded library; before version 2 it has no upgraded flag. The written
// key stays resolved.
TEST_F(InventoryTest, AKeyIsSavedAsTextAndResolvedWhenRead)
{
    pgmItemKey written("sword#hilt", true);
    ZendelHost::Archive archive;
    archive.startWriting();
    ASSERT_TRUE(written.serialize(archive, 6));
    EXPECT_TRUE(written.isResolved());
    archive.startReading();
    pgmItemKey read;
    // Both keys are resolved now, so equality covers the id with its part and the upgraded flag.
    ASSERT_TRUE(read.serialize(archive, 6));
    EXPECT_TRUE(read.isResolved());
    EXPECT_TRUE(read == written);

    // Starts again at the beginning, so one archive serves two reads.
    archive.startReading();
    pgmItemKey old;
    // The flag is in the archive, but a read as version 1 does not take it, so the key keeps its
    // initial false.
    ASSERT_TRUE(old.serialize(archive, 1));
    EXPECT_FALSE(old.upgraded) << "version 1 keeps no upgraded flag";
    EXPECT_TRUE(old.id.hasSameParts(written.id));
}
} // namespace
