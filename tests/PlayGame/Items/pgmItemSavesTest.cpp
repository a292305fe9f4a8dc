// What a save keeps of items: the party inventory's lines, counts, new
// flags and new-item flags; the player equipment's saved list and the
// display modes of its weapons. Saves come back as they were written, older
// versions read with their own fields, and a damaged section is refused
// whole, leaving the component as it was.
#include "PlayGame/ItemLibraryFixture.h"

#include "Play/PlayGame/Items/pgmEquipmentWeapon.h"
#include "Play/PlayGame/Items/pgmGCoPlayerEquipment.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Items/pliEquipmentDefaultSet.h"
#include "Play/PlayLibrary/Items/pliEquipmentSetEntry.h"
#include "Play/PlayLibrary/Items/pliLibEEquipmentMode.h"
#include "hostArchive.h"

#include <functional>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// Writes saved sections by hand, as an older or a damaged save holds them.
struct ItemSaveWriter
{
    // Must already be in writing mode. Keys such as ItemId repeat from line to line, so the order
    // of calls decides which line a value belongs to.
    ZendelHost::Archive& archive;
    // Builds the name under which a section keeps its version: "Inventory" gives
    // "InventoryClassVersion", the key that a real save is checked for below.
    void version(const char* section, int32_t value)
    {
        archive.serializeInt((std::string(section) + "ClassVersion").c_str(), value);
    }
    // Signed, as versions 4 and 5 of the inventory write their counts; the current version uses
    // the unsigned form below.
    void number(const char* key, int32_t value) { archive.serializeInt(key, value); }
    void count(const char* key, uint32_t value) { archive.serializeUInt(key, value); }
    void flag(const char* key, bool value) { archive.serializeBool(key, value); }
    void text(const char* key, const std::string& value)
    {
        // The archive takes a string object of the library's own type that it may also write to,
        // so the text is copied first.
        CommonCore::zdString copy(value.c_str());
        archive.serializeString(key, copy);
    }
    // An inventory line of the current version.
    void line(const char* id, uint32_t lineCount, bool isNew = false)
    {
        text("ItemId", id);
        flag("IsUpgraded", false);
        flag("IsNew", isNew);
        count("Count", lineCount);
    }
};

// Equipment is made here without an actor to own it, so the fixture keeps and frees it. Both
// describe functions turn a whole state into one string, which makes "unchanged" or "the same
// again" a single comparison.
class ItemSavesTest : public ZendelTest::ItemWorldTest
{
protected:
    void TearDown() override
    {
        // Runs before the base fixture's TearDown, so the equipment is gone before the world it
        // was made in is taken down and nothing counts as a leak.
        for (pgmGCoPlayerEquipment* each : players)
            each->destroy(gcoGameObject::kDestroyFree);
        ItemWorldTest::TearDown();
    }
    // Creates the equipment by its class name, as a component read from data would be. It is
    // registered for TearDown at once, so a test that stops early at an ASSERT still frees it.
    pgmGCoPlayerEquipment* makePlayer()
    {
        auto* made =
            pgmGCoPlayerEquipment::castFrom(gcoGameObjectDefinition::createByNameWithArg("PlayerEquipment", 0));
        // An ASSERT returns without a value and cannot be used in a function that returns one, so
        // a failure is noted here and null goes back to the caller.
        EXPECT_NE(made, nullptr);
        if (made)
            players.push_back(made);
        return made;
    }
    // A character definition that wears nothing by itself.
    pliCharacter* bareCharacter()
    {
        // The naked, default and cycling sets are left unset, so whatever an equipment wears in
        // these tests comes from its saved list.
        auto* character = m_builder.create<pliCharacter>();
        character->tag.setName(m_builder.text("hero"));
        return character;
    }
    // Each line reads as id, marks and count, and the new-item flags follow as digits. "?" means
    // the id is still text, "*" upgraded and "!" new: "sword#hilt##*! 1; " is an upgraded, new
    // sword with a hilt.
    static std::string describe(const pgmGCoInventory& from)
    {
        std::string text;
        for (const pgmInventoryEntry& line : from.getEntries())
        {
            CommonCore::zdString id;
            line.id.buildText(id);
            // An id that is still text prints the text it holds, and a resolved one prints the
            // text built from its parts. An id the library lacks can thus be compared with what
            // the save contained.
            text += std::string(line.id.getKind() == pliItemId::TEXTUAL ? "?" : "") +
                    (line.id.getKind() == pliItemId::TEXTUAL ? line.id.getText().c_str() : id.c_str()) +
                    (line.upgraded ? "*" : "") + (line.isNew ? "!" : "") + " " + std::to_string(line.count) + "; ";
        }
        for (int32_t flag = 0; flag < pgmGCoInventory::kNewItemFlagCount; ++flag)
            text += from.getNewItemFlag(flag) ? "1" : "0";
        return text;
    }
    // The saved keys come first, then the worn items by slot. "[8:WeaponItem@1]" is a weapon in
    // slot 8 with display mode 1. Keys print their base id alone, so "sword#hilt" appears as
    // "sword".
    static std::string describe(const pgmGCoPlayerEquipment& from)
    {
        std::string text;
        for (int32_t i = 0; i < from.getSavedItemCount(); ++i)
        {
            const pgmItemKey& key = from.getSavedItem(i);
            // The id text may be null, and a string must not be built from a null pointer, so an
            // empty text takes its place.
            text += std::string(key.isResolved() ? "" : "?") + (key.id.getIdText() ? key.id.getIdText() : "") +
                    (key.upgraded ? "*" : "") + " ";
        }
        for (int32_t slot = 0; slot < pgmGCoEquipment::kSlotCount; ++slot)
            if (const pgmEquipmentItem* item = from.getItem(slot))
            {
                // castFrom wants a pointer that is not const; the item is only read here. For an
                // item that is no weapon the result is null and no mode is printed.
                const pgmEquipmentWeapon* weapon = pgmEquipmentWeapon::castFrom(const_cast<pgmEquipmentItem*>(item));
                text += "[" + std::to_string(slot) + ":" + item->getClassName() +
                        (weapon ? "@" + std::to_string(weapon->getMode()) : std::string()) + "]";
            }
        return text;
    }

    // Owned by the fixture; a test uses these pointers but does not destroy them.
    std::vector<pgmGCoPlayerEquipment*> players;
};

// --- the inventory ---------------------------------------------------------------------

TEST_F(ItemSavesTest, AnInventoryComesBackFromItsSaveAsItWas)
{
    // The lines cover a plain stack, an upgraded item with a part, a larger count and an unlimited
    // supply, so every field of a line has a value that a wrong read would change.
    inventory->addItem(entry("potion", 3), 0);
    inventory->addItem(entry("sword#hilt", 1, true), 0);
    inventory->addItem(entry("item_gold", 125), 0);
    inventory->addItem(entry("iron", -1), 0);
    // Makes one line differ from the others in its new mark, so a read that sets them all alike
    // would show.
    inventory->setItemNew(pgmItemKey("potion"), false);
    inventory->setNewItemFlag(pgmGCoInventory::kNewKit, false);
    ZendelHost::Archive archive;
    archive.startWriting();
    ASSERT_TRUE(inventory->serializeState(archive));
    EXPECT_EQ(archive.findValue("InventoryClassVersion")->integer, 6);
    EXPECT_EQ(archive.findValue("ItemId")->text, "potion###") << "ids are saved as text";

    // Read into an inventory that holds something else: it holds the saved
    // lines, no more (a fresh game state may have been given items).
    gcoGameActor* other = spawn(*level, "buyer", "PlayCharacter");
    auto* loaded = gcoInstanceAs<pgmGCoInventory>(other->getOrCreateComponent("Inventory", true, false));
    ASSERT_NE(loaded, nullptr);
    // This ring must be gone after the read.
    loaded->addItem(entry("ring", 1), 0);
    archive.startReading();
    ASSERT_TRUE(loaded->serializeState(archive));
    // A read that asks for a key the save does not hold would be listed here, so names and order
    // agree between writing and reading.
    EXPECT_TRUE(archive.missingKeys().empty());
    EXPECT_EQ(describe(*loaded), describe(*inventory));
    // The comparison above would also pass if both sides had lost the same thing; the written-out
    // text rules that out. The potion has no "!" and the iron keeps -1 as unlimited.
    EXPECT_EQ(describe(*loaded), "potion### 3; sword#hilt##*! 1; item_gold###! 125; iron###! -1; 100");
    EXPECT_EQ(loaded->getItemCount(pgmItemKey("item_gold")), 125) << "the gold";
}

// Older saves hold fewer fields: a field the version lacks keeps the value
// of the line before (the first line starts new, count 1); version 5 holds
// a count mode that is dropped; ids no longer in the library stay as text
// and are written back as they came.
TEST_F(ItemSavesTest, OlderInventorySavesKeepTheFieldsTheyHad)
{
    struct Case
    {
        int32_t version;
        // Writes what follows the line count, in the layout of that version.
        std::function<void(ItemSaveWriter&)> lines;
        std::string expected;
    };
    const Case cases[] = {
        {1,
         [](ItemSaveWriter& save)
         {
             // Version 1 holds the id alone. Both lines therefore start out new with a count of 1,
             // and the new-item flags stay 0. The second id has no separators and still reads as
             // "ring###".
             save.text("ItemId", "potion###");
             save.text("ItemId", "ring");
         },
         "potion###! 1; ring###! 1; 000"},
        {3,
         [](ItemSaveWriter& save)
         {
             save.text("ItemId", "potion");
             save.flag("IsUpgraded", false);
             save.flag("IsNew", false);
             // The library has no such item. The line is kept with its upgraded flag, and its id
             // stays text, shown as "?".
             save.text("ItemId", "gone_item###");
             save.flag("IsUpgraded", true);
             save.flag("IsNew", false);
         },
         "potion### 1; ?gone_item###* 1; 000"},
        {5,
         [](ItemSaveWriter& save)
         {
             save.text("ItemId", "potion");
             save.flag("IsUpgraded", false);
             save.flag("IsNew", true);
             // Counts are signed in this version, and -1 already means unlimited.
             save.number("Count", -1);
             save.text("CountMode", "STACK");
             save.text("ItemId", "arrow");
             save.flag("IsUpgraded", false);
             save.flag("IsNew", false);
             save.number("Count", 7);
             // The mode is read past and has no effect: the arrows stay one line of 7, although
             // adding 7 arrows would make seven lines. Loading restores lines as they are and does
             // not add them again.
             save.text("CountMode", "MULTIPLE");
             save.flag("newItemsBySlot_0", true);
             save.flag("newItemsBySlot_1", false);
             save.flag("newItemsBySlot_2", true);
         },
         "potion###! -1; arrow### 7; 101"},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.version);
        ZendelHost::Archive archive;
        archive.startWriting();
        ItemSaveWriter save{archive};
        save.version("Inventory", each.version);
        // Must match the number of lines each case writes, which is 2 throughout.
        save.number("InventorySize", 2);
        each.lines(save);
        // The base class keeps its own version after the inventory's fields, so a hand-written
        // section has to end with it.
        save.version("GameLevelObject", 1);
        // Each version gets its own actor, so no lines or flags are left from the case before.
        gcoGameActor* reader = spawn(*level, "reader_" + std::to_string(each.version), "PlayCharacter");
        auto* loaded = gcoInstanceAs<pgmGCoInventory>(reader->getOrCreateComponent("Inventory", true, false));
        ASSERT_NE(loaded, nullptr);
        archive.startReading();
        ASSERT_TRUE(loaded->serializeState(archive));
        EXPECT_EQ(describe(*loaded), each.expected);

        // Written again, an id the library lacks keeps its text.
        ZendelHost::Archive again;
        again.startWriting();
        ASSERT_TRUE(loaded->serializeState(again));
        again.startReading();
        // Reads back into the same inventory: the two lines must be replaced and not doubled to
        // four.
        ASSERT_TRUE(loaded->serializeState(again));
        EXPECT_EQ(describe(*loaded), each.expected);
    }
}

// --- the player equipment ---------------------------------------------------------------

// The saved list and the weapons' display modes come back: the list is worn
// at once, and again by a definition set afterwards, the weapon keeping its
// saved mode.
TEST_F(ItemSavesTest, APlayersEquipmentComesBackFromItsSave)
{
    pliCharacter* character = bareCharacter();
    pgmGCoPlayerEquipment* saved = makePlayer();
    saved->setCharacterDefinition(character);
    // One key can fill more than one slot: the sword goes to slot 8 and its hilt to slot 6, while
    // the helm takes slot 3.
    saved->equipSavedItem(pgmItemKey("sword#hilt"));
    saved->equipSavedItem(pgmItemKey("helm", true));
    // The sword was equipped just above, so the main hand has a weapon to set the mode on. The
    // mode is what the later reads must bring back as "@1".
    saved->getWeapon(pgmGCoEquipment::kSlotMainHand)->setModeOrDefer(pliLibEEquipmentMode_IN_HAND);
    ZendelHost::Archive archive;
    archive.startWriting();
    ASSERT_TRUE(saved->serializeState(archive));
    // Counts saved keys and not worn items: two keys stand behind the three filled slots.
    EXPECT_EQ(archive.findValue("ItemCount")->integer, 2);

    pgmGCoPlayerEquipment* loaded = makePlayer();
    archive.startReading();
    // This equipment has no character definition yet, and still wears the list right after the
    // read.
    ASSERT_TRUE(loaded->serializeState(archive));
    EXPECT_TRUE(archive.missingKeys().empty());
    EXPECT_EQ(describe(*loaded), "sword helm* [3:EquipmentItem][6:EquipmentItem][8:WeaponItem@1]")
        << "worn at once, the weapon with the mode read";
    // Setting the definition puts the saved list on again. The mode read from the save must
    // survive that and not fall back to a default.
    loaded->setCharacterDefinition(character);
    EXPECT_EQ(describe(*loaded), describe(*saved));
    EXPECT_EQ(describe(*loaded), "sword helm* [3:EquipmentItem][6:EquipmentItem][8:WeaponItem@1]");

    // Read by an equipment whose character is defined, the list is worn at
    // once and the weapon keeps the mode read.
    saved->removeSavedItem(pgmItemKey("helm", true));
    archive.startReading();
    ASSERT_TRUE(saved->serializeState(archive));
    EXPECT_EQ(describe(*saved), "sword helm* [3:EquipmentItem][6:EquipmentItem][8:WeaponItem@1]");

    // A section of version 1 holds no weapon modes.
    ZendelHost::Archive older;
    older.startWriting();
    ItemSaveWriter save{older};
    // Two values go under the same name one after the other: first the version of the section,
    // here 1, then a second number that is 6 in each section written by hand here.
    save.version("PlayerEquipment", 1);
    save.version("PlayerEquipment", 6);
    save.number("ItemCount", 1);
    save.text("ItemId", "helm###");
    save.flag("IsUpgraded", false);
    save.version("GameLevelObject", 1);
    older.startReading();
    // Read over an equipment that holds a sword and a helm: the list is replaced, so the helm
    // alone remains, now without its upgraded mark. With no weapon states to read, the section is
    // complete as it stands.
    ASSERT_TRUE(loaded->serializeState(older));
    loaded->setCharacterDefinition(character);
    EXPECT_EQ(describe(*loaded), "helm [3:EquipmentItem]");
    loaded->releaseActiveContext();
    saved->releaseActiveContext();
}

// --- damaged sections -------------------------------------------------------------------

// Each row writes one damaged section; reading it answers false and leaves
// the inventory and the equipment as they were (the host fixture fails the
// test on a leak).
TEST_F(ItemSavesTest, ADamagedItemSectionIsRefusedWhole)
{
    inventory->addItem(entry("potion", 3), 0);
    inventory->addItem(entry("item_gold", 40), 0);
    pgmGCoPlayerEquipment* player = makePlayer();
    player->setCharacterDefinition(bareCharacter());
    player->equipSavedItem(pgmItemKey("sword"));
    // The sections below carry another mode, HIDDEN by default, so a weapon state applied before
    // the refusal would show in the description.
    player->getWeapon(pgmGCoEquipment::kSlotMainHand)->setModeOrDefer(pliLibEEquipmentMode_IN_BODY);

    using Write = std::function<void(ItemSaveWriter&)>;
    // The size is given apart from the lines, so a row can claim more lines than it writes. The
    // result is a closure that holds copies, since the arguments are gone by the time it runs.
    auto inventorySection = [](int32_t version, int32_t size, std::vector<Write> lines)
    {
        return [=](ItemSaveWriter& save)
        {
            save.version("Inventory", version);
            save.number("InventorySize", size);
            for (const Write& line : lines)
                line(save);
            // Written in each section, so a row is refused for its own damage and not for lacking
            // these flags.
            save.flag("newItemsBySlot_0", true);
            save.flag("newItemsBySlot_1", true);
            save.flag("newItemsBySlot_2", true);
        };
    };
    auto goodLine = [](ItemSaveWriter& save) { save.line("ring###", 1); };
    // As with the inventory, the claimed number of keys is independent of the keys written. The
    // states come last, after the keys.
    auto equipmentSection = [](int32_t version, int32_t count, std::vector<Write> keys, Write states)
    {
        return [=](ItemSaveWriter& save)
        {
            save.version("PlayerEquipment", version);
            save.version("PlayerEquipment", 6);
            save.number("ItemCount", count);
            for (const Write& key : keys)
                key(save);
            states(save);
        };
    };
    auto key = [](const char* id)
    {
        return [=](ItemSaveWriter& save)
        {
            save.text("ItemId", id);
            save.flag("IsUpgraded", false);
        };
    };
    // Writes a slot count, the slot numbers and then one item class per slot, each given
    // separately so that they can disagree. A mode below -1 writes no mode at all, while -1 is
    // written as a bad value.
    auto states = [](int32_t slotCount, std::vector<int32_t> slots, std::vector<std::string> types,
                     int32_t mode = pliLibEEquipmentMode_HIDDEN)
    {
        return [=](ItemSaveWriter& save)
        {
            save.version("Equipment", 1);
            save.number("slot", slotCount);
            for (size_t i = 0; i < slots.size(); ++i)
                save.number(("slot_element_" + std::to_string(i)).c_str(), slots[i]);
            for (const std::string& type : types)
            {
                save.text("typeName", type);
                // An empty class name stands for a slot without an item, so no item fields follow
                // it.
                if (type.empty())
                    continue;
                // A weapon writes the version of its base class first, then its own version and
                // the mode.
                save.version("EquipmentItem", 1);
                if (type == "WeaponItem")
                {
                    save.version("WeaponItem", 1);
                    if (mode >= -1)
                        save.number("mode", mode);
                }
            }
        };
    };
    // Slot 8 with a weapon and slot 9 empty: the sound states that rows with another kind of
    // damage use.
    const Write goodStates = states(2, {8, 9}, {"WeaponItem", ""});

    struct Row
    {
        const char* what;
        // Held as the common base, so one loop can read into the inventory or the player
        // equipment.
        gcoGameLevelObject* component;
        Write write;
    };
    // Each row spoils one thing and keeps the rest sound. Sizes of 0x7FFFFFFF with a single
    // element present must fail at the missing element and must not be trusted as an amount. The
    // count 0x80000000 is 2147483648, one more than the largest signed count.
    const Row rows[] = {
        {"lines past those present", inventory, inventorySection(6, 0x7FFFFFFF, {goodLine})},
        {"a negative line count", inventory, inventorySection(6, -1, {})},
        {"a line without its id", inventory,
         inventorySection(6, 2, {goodLine, [](ItemSaveWriter& save) { save.count("Count", 2); }})},
        {"an empty item id", inventory, inventorySection(6, 1, {[](ItemSaveWriter& save) { save.line("", 1); }})},
        {"an id of separators only", inventory,
         inventorySection(6, 1, {[](ItemSaveWriter& save) { save.line("###", 1); }})},
        {"a count past the largest", inventory,
         inventorySection(6, 1, {[](ItemSaveWriter& save) { save.line("ring", 0x80000000u); }})},
        {"a line without its count", inventory,
         inventorySection(6, 1,
                          {[](ItemSaveWriter& save)
                           {
                               save.text("ItemId", "ring");
                               save.flag("IsUpgraded", false);
                               save.flag("IsNew", false);
                           }})},
        {"a signed count below unlimited", inventory,
         inventorySection(4, 1,
                          {[](ItemSaveWriter& save)
                           {
                               save.text("ItemId", "ring");
                               save.flag("IsUpgraded", false);
                               save.flag("IsNew", false);
                               // -1 is valid as unlimited in the signed versions, so -2 is the
                               // first count that must be refused.
                               save.number("Count", -2);
                           }})},
        {"a version to come", inventory, inventorySection(7, 1, {goodLine})},
        {"keys past those present", player, equipmentSection(2, 0x7FFFFFFF, {key("helm")}, goodStates)},
        {"a negative key count", player, equipmentSection(2, -1, {}, goodStates)},
        {"an empty key", player, equipmentSection(2, 1, {key("")}, goodStates)},
        {"a slot count past the slots", player, equipmentSection(2, 1, {key("helm")}, states(28, {8}, {""}))},
        {"a negative slot count", player, equipmentSection(2, 1, {key("helm")}, states(-1, {}, {}))},
        {"a slot number out of range", player,
         equipmentSection(2, 1, {key("helm")}, states(2, {8, 27}, {"WeaponItem", ""}))},
        {"a negative slot number", player, equipmentSection(2, 1, {key("helm")}, states(1, {-1}, {""}))},
        {"slot numbers past those present", player, equipmentSection(2, 1, {key("helm")}, states(3, {8, 9}, {""}))},
        {"an unknown item class", player, equipmentSection(2, 1, {key("helm")}, states(1, {8}, {"Sword"}))},
        {"a class that is no equipment item", player,
         equipmentSection(2, 1, {key("helm")}, states(1, {8}, {"Inventory"}))},
        {"a weapon mode out of range", player,
         equipmentSection(2, 1, {key("helm")}, states(2, {8, 9}, {"WeaponItem", ""}, 5))},
        {"a negative weapon mode", player,
         equipmentSection(2, 1, {key("helm")}, states(2, {8, 9}, {"WeaponItem", ""}, -1))},
        {"a weapon without its mode", player,
         equipmentSection(2, 1, {key("helm")}, states(2, {8, 9}, {"WeaponItem", ""}, -2))},
        {"items past those present", player, equipmentSection(2, 1, {key("helm")}, states(2, {8, 9}, {""}))},
        {"a section version to come", player, equipmentSection(3, 1, {key("helm")}, goodStates)},
    };
    // Takes in both components, so a read into one that changes the other is noticed as well.
    const std::string before = describe(*inventory) + "|" + describe(*player);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        ZendelHost::Archive archive;
        archive.startWriting();
        ItemSaveWriter save{archive};
        row.write(save);
        // Completes the section, so the refusal cannot come from a missing end.
        save.version("GameLevelObject", 1);
        archive.startReading();
        // EXPECT and not ASSERT, so the remaining rows still run after a failure.
        EXPECT_FALSE(row.component->serializeState(archive));
        EXPECT_EQ(describe(*inventory) + "|" + describe(*player), before);
    }
    // A well-formed section of the same shape is taken.
    ZendelHost::Archive good;
    good.startWriting();
    ItemSaveWriter save{good};
    // Uses the same helpers as the rows with nothing spoiled. If this were refused too, the rows
    // above would prove nothing about their damage.
    equipmentSection(2, 1, {key("helm")}, goodStates)(save);
    save.version("GameLevelObject", 1);
    good.startReading();
    ASSERT_TRUE(player->serializeState(good));
    // The list decides what is worn: the sword is gone, and the weapon state for slot 8 puts no
    // weapon there, because the saved list names just the helm.
    EXPECT_EQ(describe(*player), "helm [3:EquipmentItem]") << "the loaded list is worn at once";
    player->releaseActiveContext();
}
} // namespace
