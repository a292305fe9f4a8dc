// The item library: its types and their defaults, items found by id whatever
// their kind, and items named through their description tags.
#include "support/LibraryTest.h"

#include "Common/CommonCore/zdString.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionTagLibrary.h"
#include "Play/PlayLibrary/Items/pliItemCraftRecyclingResultItem.h"
#include "Play/PlayLibrary/Items/pliItemCraftRecyclingResultsFromRecipe.h"
#include "Play/PlayLibrary/Items/pliItemCraftSlotCreate.h"
#include "Play/PlayLibrary/Items/pliItemCraftSlotUpgrade.h"
#include "Play/PlayLibrary/Items/pliItemLibrary.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
using CommonCore::zdLibElementMetadata;

// Sizes are written as literals, so a change in what getSize() reports for a type fails its row
// until the number is updated. The parent column is compared by address: it must be the very
// metadata object that the base type's getStaticMetadata() returns, or null for a type without a
// parent.
TEST(ItemLibraryTypes, AreRegisteredWithTheirNamesTagsParentsAndSizes)
{
    struct Row
    {
        zdLibElementMetadata* type;
        const char* name;
        const char* tag;
        uint32_t size;
        bool isVirtual;
        zdLibElementMetadata* parent;
    };
    const Row rows[] = {
        {pliItemLibrary::getStaticMetadata(), "pliItemLibrary", "pliItemLibrary", 32, false, nullptr},
        {pliItemDesc::getStaticMetadata(), "pliItemDesc", "item", 60, true, nullptr},
        {pliItemTradeSettings::getStaticMetadata(), "pliItemTradeSettings", "tradeSettings", 16, false, nullptr},
        {pliItemOnBuyItemResult::getStaticMetadata(), "pliItemOnBuyItemResult", "onBuyItemResult", 12, false, nullptr},
        {pliItemCraftSettings::getStaticMetadata(), "pliItemCraftSettings", "craftSettings", 28, false, nullptr},
        {pliItemCraftSlot::getStaticMetadata(), "pliItemCraftSlot", "craftSlot", 20, true, nullptr},
        {pliItemCraftSlotCreate::getStaticMetadata(), "pliItemCraftSlotCreate", "createSlot", 20, true,
         pliItemCraftSlot::getStaticMetadata()},
        {pliItemCraftSlotUpgrade::getStaticMetadata(), "pliItemCraftSlotUpgrade", "upgradeSlot", 20, true,
         pliItemCraftSlot::getStaticMetadata()},
        {pliItemCraftCompatibleRecipe::getStaticMetadata(), "pliItemCraftCompatibleRecipe", "compatibleRecipe", 8, true,
         nullptr},
        {pliItemCraftRecyclingResult::getStaticMetadata(), "pliItemCraftRecyclingResult", "recyclingResult", 8, true,
         nullptr},
        {pliItemCraftRecyclingResultItem::getStaticMetadata(), "pliItemCraftRecyclingResultItem", "itemResult", 16,
         true, pliItemCraftRecyclingResult::getStaticMetadata()},
        {pliItemCraftRecyclingResultsFromRecipe::getStaticMetadata(), "pliItemCraftRecyclingResultsFromRecipe",
         "resultsFromRecipe", 12, true, pliItemCraftRecyclingResult::getStaticMetadata()},
        {pliRecycleEvent::getStaticMetadata(), "pliRecycleEvent", "recycleEvent", 4, false, nullptr},
    };
    for (const Row& row : rows)
    {
        // Names the failing row in the output, as the checks below are the same lines for every
        // type.
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.type->getTypeName(), row.name);
        EXPECT_STREQ(row.type->getTag(), row.tag);
        EXPECT_EQ(row.type->getSize(), row.size);
        EXPECT_EQ(row.type->isVirtual(), row.isVirtual);
        EXPECT_EQ(row.type->getParent(), row.parent);
        // Registration depends on the hash of the name, so two type names that hash alike cannot
        // both be registered. The lookup by name on the next line must then lead back to this same
        // object, not just to one with an equal name.
        EXPECT_TRUE(row.type->isRegistered()) << "its name hash is taken by another type";
        EXPECT_EQ(zdLibElementMetadata::findByName(row.name), row.type);
    }
}

TEST(ItemLibraryTypes, EnumerationNamesReadAsTheirValues)
{
    struct Case
    {
        const CommonCore::zdEnumDictionaryEntry* dict;
        uint32_t count;
        const char* name;
        int32_t value;
    };
    const Case cases[] = {
        {pliELibItemStackModeEnumDict, 5, "STACK_PERSISTENT", 4},
        {pliELibItemTypeEnumDict, 8, "POTION", 5},
        {pliLibEPlayerTypeEnumDict, 5, "NONE", 2147483647}, // not -1
        {pliLibEPlayerTypeEnumDict, 5, "PLA1", 0},
        {pliELibItemCraftSlotTypeEnumDict, 20, "ELBOW_RIGHT", 19},
    };
    // Each entry is read in both directions, value to name and name to value, so a pair that is
    // wrong on one side only still fails. The count catches entries added to or dropped from the
    // dictionary.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CommonCore::getEnumDictionaryCount(c.dict), c.count);
        EXPECT_STREQ(CommonCore::findEnumNameByValue(c.dict, c.value), c.name);
        // Starts as false so that the true expected below can only have been written by the call.
        // The value alone could not show that the name was found.
        bool found = false;
        EXPECT_EQ(*CommonCore::findEnumValueByName(c.dict, c.name, &found), c.value);
        EXPECT_TRUE(found);
    }
    // HILT is 3, an ordinary value. The value 20 is one past ELBOW_RIGHT, which is 19, and -1 lies
    // below the first slot type; both give the text "UNKNOWN" and not null, so the result can be
    // used as a string.
    EXPECT_STREQ(pliItemCraftSlot::getTypeName(3), "HILT");
    EXPECT_STREQ(pliItemCraftSlot::getTypeName(20), "UNKNOWN");
    EXPECT_STREQ(pliItemCraftSlot::getTypeName(-1), "UNKNOWN");
}

// Builds libraries record by record with m_builder and hands them to load(). The tests then read
// through the static lookups of the library classes, so what they check is the loaded library and
// not the objects built here.
class ItemLibraryTest : public ZendelTest::LibraryTest
{
protected:
    struct ItemRow
    {
        const char* id;
        const char* idDescTag; // null: left at its default (empty)
        // Rows that give only an id and a tag become plain pliItemDesc records. Another type given
        // here must derive from pliItemDesc, because loadItems casts the created record without
        // checking it.
        zdLibElementMetadata* type = pliItemDesc::getStaticMetadata();
    };

    bool loadItems(const std::vector<ItemRow>& rows)
    {
        auto* library = m_builder.create<pliItemLibrary>();
        // The item library holds pointers to its records, so slots are created first and each
        // record is created separately by its own metadata. This is what lets items of different
        // types share one array.
        auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliItemDesc>>(uint32_t(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i)
        {
            auto* item = static_cast<pliItemDesc*>(m_builder.create(rows[i].type));
            item->id.setName(m_builder.text(rows[i].id));
            // A null tag must skip the assignment, so that the field keeps its default and the
            // item falls back to its own id when its description tag is looked up.
            if (rows[i].idDescTag)
            {
                EXPECT_TRUE(item->idDescTag.assign(rows[i].idDescTag));
            }
            slots[i] = item;
        }
        // The order matters: every id is set and the array is attached before rebuild(), which
        // prepares the lookup by id from what the array holds at that moment. Loading comes last,
        // once the library is complete.
        library->items.getArray().set(slots, uint32_t(rows.size()));
        EXPECT_TRUE(library->items.rebuild());
        return load(library, "library_item.zli");
    }

    // Tags {id, publicName, publicDesc}.
    bool loadTags(const std::vector<std::vector<const char*>>& rows)
    {
        auto* library = m_builder.create<pliDescriptionTagLibrary>();
        // Unlike items, tags are stored as records side by side, so createArray makes them all at
        // once and the loop fills them in place. Each row needs three strings, since entries 0, 1
        // and 2 are read without a check of its length.
        auto* tags = m_builder.createArray<pliDescriptionTag>(uint32_t(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i)
        {
            tags[i].idDescTag.setName(m_builder.text(rows[i][0]));
            EXPECT_TRUE(tags[i].publicName.assign(rows[i][1]));
            EXPECT_TRUE(tags[i].publicDesc.assign(rows[i][2]));
        }
        library->descriptionTags.getArray().set(tags, uint32_t(rows.size()));
        EXPECT_TRUE(library->descriptionTags.rebuild());
        return load(library, "library_description_tags.zli");
    }
};

TEST_F(ItemLibraryTest, NewRecordsHoldTheirDefaults)
{
    auto* item = m_builder.create<pliItemDesc>();
    ASSERT_NE(item, nullptr);
    // An unset id reads as a null pointer, while the unset text fields below read as an empty
    // string. Code that uses getId() on a fresh record has to allow for null.
    EXPECT_EQ(item->getId(), nullptr);
    EXPECT_STREQ(item->idDescTag.get(), "");
    EXPECT_STREQ(item->idSkill.get(), "");
    EXPECT_EQ(item->stackMode.get(), pliELibItemStackMode_MULTIPLE);
    EXPECT_TRUE(item->descEntries.isEmpty());
    // The largest int32_t, the same number that NONE has in pliLibEPlayerTypeEnumDict, so an unset
    // owner is not 0, which is PLA1.
    EXPECT_EQ(item->ownerTag.m_value, 2147483647);
    EXPECT_EQ(item->itemType.get(), pliELibItemType_NONE);
    EXPECT_TRUE(item->craftSettings.isNull());
    EXPECT_TRUE(item->tradeSettings.isNull());

    auto* trade = m_builder.create<pliItemTradeSettings>();
    EXPECT_TRUE(bool(trade->canBeSold));
    // The casts turn the field wrappers into plain integers for the comparison. The two prices
    // have different defaults: buyPrice starts at 2 and sellPrice at the largest uint32_t.
    EXPECT_EQ(uint32_t(trade->buyPrice), 2u);
    EXPECT_EQ(uint32_t(trade->sellPrice), 4294967295u);
    EXPECT_TRUE(trade->onBuyItemResult.isNull());

    auto* onBuy = m_builder.create<pliItemOnBuyItemResult>();
    EXPECT_TRUE(onBuy->id.isNull());
    EXPECT_EQ(uint32_t(onBuy->count), 0u);
    EXPECT_TRUE(bool(onBuy->autoPrice));

    auto* craft = m_builder.create<pliItemCraftSettings>();
    EXPECT_EQ(uint32_t(craft->recyclingChance), 50u);
    EXPECT_TRUE(craft->craftSlots.isEmpty() && craft->recyclingResults.isEmpty() && craft->recycleEvents.isEmpty());
    // Null settings are accepted and give the same 50 as a new record, so an item without craft
    // settings and one with untouched settings agree. If the field's default changes, this answer
    // has to change with it.
    EXPECT_EQ(pliItemCraftSettings::getRecyclingChance(nullptr), 50u);

    auto* slot = m_builder.create<pliItemCraftSlotUpgrade>();
    // The record is created as the derived type and must also answer to its base, which is how the
    // slots of an item are held and read.
    EXPECT_TRUE(slot->isKindOf(pliItemCraftSlot::getStaticMetadata()));
    EXPECT_EQ(slot->type.get(), pliELibItemCraftSlotType_NONE);
    EXPECT_TRUE(slot->compatibleRecipes.isEmpty());
    EXPECT_TRUE(slot->displayConditionSet.isNull()); // always shown

    auto* itemResult = m_builder.create<pliItemCraftRecyclingResultItem>();
    EXPECT_TRUE(itemResult->id.isNull());
    EXPECT_EQ(uint32_t(itemResult->chance), 50u);
    EXPECT_EQ(uint32_t(itemResult->count), 1u);
    EXPECT_EQ(float(m_builder.create<pliItemCraftRecyclingResultsFromRecipe>()->countMultiplier), 1.0f);
    EXPECT_TRUE(m_builder.create<pliItemCraftCompatibleRecipe>()->id.isNull());
    EXPECT_TRUE(m_builder.create<pliRecycleEvent>()->name.isNull());
}

// Goes through three states in order: no library, a first library, and a second one that takes its
// place.
TEST_F(ItemLibraryTest, FindItemAnswersExactIdsOfEveryKindFromTheLoadedLibrary)
{
    EXPECT_EQ(pliItemLibrary::findItem("sword"), nullptr); // nothing loaded
    ASSERT_TRUE(loadItems({{"sword", nullptr}, {"Sword", nullptr}, {"potion_life", nullptr}}));
    ASSERT_NE(pliItemLibrary::getCurrent(), nullptr);

    const pliItemDesc* sword = pliItemLibrary::findItem("sword");
    ASSERT_NE(sword, nullptr);
    EXPECT_STREQ(sword->getId(), "sword");
    const pliItemDesc* upper = pliItemLibrary::findItem("Sword");
    ASSERT_NE(upper, nullptr);
    EXPECT_NE(upper, sword); // ids differing in case are different items
    // Near misses that a looser comparison would accept: another case, a cut-off id, a trailing
    // space, an empty text, and "potion", which is only the start of "potion_life".
    for (const char* id : {"SWORD", "swor", "sword ", "", "potion"})
        EXPECT_EQ(pliItemLibrary::findItem(id), nullptr) << '"' << id << '"';
    EXPECT_EQ(pliItemLibrary::findItem(nullptr), nullptr);

    // A token inside a longer text, by its length.
    EXPECT_EQ(pliItemLibrary::findItem("sword#potion_life", 5), sword);
    // "potion_life" is 11 characters long, so the three # signs after it lie outside the token and
    // the result is the same record as for the plain id.
    EXPECT_EQ(pliItemLibrary::findItem("potion_life###", 11), pliItemLibrary::findItem("potion_life"));
    // Four characters of "swordfish" are "swor", which is no item's id. The token has to equal a
    // whole id; being the start of one is not enough.
    EXPECT_EQ(pliItemLibrary::findItem("swordfish", 4), nullptr);

    // Loading again replaces the current library and does not add to it, so "sword" is gone
    // afterwards. The pointers taken from the first library are not used past this point.
    ASSERT_TRUE(loadItems({{"shield", nullptr}}));
    EXPECT_EQ(pliItemLibrary::findItem("sword"), nullptr);
    EXPECT_NE(pliItemLibrary::findItem("shield"), nullptr);
}

TEST_F(ItemLibraryTest, ItemsAreNamedThroughTheirDescriptionTags)
{
    ASSERT_TRUE(loadTags({{"sword", "item_sword", "item_sword_desc"},
                          {"blade_tag", "item_blade", ""},
                          {"axe", "", ""},
                          {"bow", "item_bow", ""}}));
    // An item with an idDescTag is looked up by that tag, the others by their own id. "bow" is
    // given "missing_tag", which no tag row has, although a tag called "bow" does exist.
    ASSERT_TRUE(loadItems(
        {{"sword", nullptr}, {"blade", "blade_tag"}, {"axe", nullptr}, {"bow", "missing_tag"}, {"club", nullptr}}));

    struct Case
    {
        const char* id;
        const char* nameKey; // null: none
        const char* descKey;
        const char* descriptionKey;
    };
    // The description key is the tag's publicDesc if that has text, otherwise publicName with
    // "_DESC" added, as in "item_blade_DESC". With both empty it is built from the id: "axe"
    // becomes "#AXE_DESC". Here the item and its tag share that id, so this case does not tell
    // which of the two it is taken from. Without a tag the key is "#EMPTY".
    const Case cases[] = {
        {"sword", "item_sword", "item_sword_desc", "item_sword_desc"}, // its own id names the tag
        {"blade", "item_blade", "", "item_blade_DESC"},                // named by idDescTag; no description set
        {"axe", "", "", "#AXE_DESC"},                                  // keys as stored, no fallback
        {"bow", nullptr, nullptr, "#EMPTY"},  // a missing idDescTag tag is not replaced by the item's own
        {"club", nullptr, nullptr, "#EMPTY"}, // no tag at all
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        const pliItemDesc* item = pliItemLibrary::findItem(c.id);
        ASSERT_NE(item, nullptr);
        // EXPECT_STREQ takes two null pointers as equal but null and "" as different. The table
        // relies on that to keep an item without a tag, which gives null, apart from one whose tag
        // holds an empty text, which gives "".
        EXPECT_STREQ(pliItemDesc::getPublicNameKey(item), c.nameKey);
        EXPECT_STREQ(pliItemDesc::getPublicDescKey(item), c.descKey);
        CommonCore::zdString key;
        pliItemDesc::getDescriptionKey(item, key);
        EXPECT_STREQ(key.c_str(), c.descriptionKey);
    }
    EXPECT_EQ(pliItemDesc::getPublicNameKey(nullptr), nullptr);
    EXPECT_EQ(pliItemDesc::getPublicDescKey(nullptr), nullptr);
    // The key starts with other text, so reading "#EMPTY" afterwards shows that a null item still
    // overwrites the output and does not leave the old value in place.
    CommonCore::zdString key("x");
    pliItemDesc::getDescriptionKey(nullptr, key);
    EXPECT_STREQ(key.c_str(), "#EMPTY");
}

// Builds its one item by hand, because loadItems fills only the id and the tag. Everything is put
// together from the inside out, each array being filled before it is set on its owner.
TEST_F(ItemLibraryTest, CraftAndTradeSettingsLoadWithTheirKinds)
{
    auto* library = m_builder.create<pliItemLibrary>();
    auto* item = m_builder.create<pliItemDesc>();
    item->id.setName(m_builder.text("sword"));
    auto* craft = m_builder.create<pliItemCraftSettings>();
    // Differs from the default of 50, so that reading 80 after loading shows the value was stored
    // and not merely defaulted.
    craft->recyclingChance = 80u;
    // The slots are typed as the base, pliItemCraftSlot, while the two records put into them are
    // of different derived types. Whether each keeps its own type through loading is what the
    // checks below ask.
    auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliItemCraftSlot>>(2);
    auto* create = m_builder.create<pliItemCraftSlotCreate>();
    create->type = pliELibItemCraftSlotType_HILT;
    auto* upgrade = m_builder.create<pliItemCraftSlotUpgrade>();
    upgrade->type = pliELibItemCraftSlotType_TIP;
    auto* recipes = m_builder.createSlots<CommonCore::zdLibPtr<pliItemCraftCompatibleRecipe>>(1);
    recipes[0] = m_builder.create<pliItemCraftCompatibleRecipe>();
    EXPECT_TRUE(recipes[0]->id.assign("recipe_tip"));
    upgrade->compatibleRecipes.set(recipes, 1);
    // Only the upgrade slot gets a condition set. The create slot keeps its null pointer, so both
    // the set and the unset case pass through the loader.
    upgrade->displayConditionSet = m_builder.create<pliCommandCondition_Set>();
    slots[0] = create;
    slots[1] = upgrade;
    craft->craftSlots.set(slots, 2);
    auto* events = m_builder.createArray<pliRecycleEvent>(1);
    EXPECT_TRUE(events[0].name.assign("on_recycle_sword"));
    craft->recycleEvents.set(events, 1);
    item->craftSettings = craft;
    auto* trade = m_builder.create<pliItemTradeSettings>();
    trade->sellPrice = 40u;
    item->tradeSettings = trade;
    auto* itemSlots = m_builder.createSlots<CommonCore::zdLibPtr<pliItemDesc>>(1);
    itemSlots[0] = item;
    library->items.getArray().set(itemSlots, 1);
    ASSERT_TRUE(library->items.rebuild());
    ASSERT_TRUE(load(library, "library_item.zli"));

    // From here on everything is reached from the loaded item, not from the records built above.
    const pliItemDesc* sword = pliItemLibrary::findItem("sword");
    ASSERT_NE(sword, nullptr);
    ASSERT_FALSE(sword->craftSettings.isNull());
    EXPECT_EQ(pliItemCraftSettings::getRecyclingChance(sword->craftSettings), 80u);
    // The counts are asserted rather than expected, because the lines after them index the arrays
    // and would read past the end if elements were lost.
    ASSERT_EQ(sword->craftSettings->craftSlots.getCount(), 2u);
    const pliItemCraftSlot* first = sword->craftSettings->craftSlots[0];
    const pliItemCraftSlot* second = sword->craftSettings->craftSlots[1];
    EXPECT_TRUE(first->isKindOf(pliItemCraftSlotCreate::getStaticMetadata()));
    // The negative check shows that the two slots are really told apart, and not both accepted as
    // any kind of craft slot.
    EXPECT_FALSE(first->isKindOf(pliItemCraftSlotUpgrade::getStaticMetadata()));
    EXPECT_TRUE(second->isKindOf(pliItemCraftSlotUpgrade::getStaticMetadata()));
    EXPECT_STREQ(pliItemCraftSlot::getTypeName(second->type.m_value), "TIP");
    ASSERT_EQ(second->compatibleRecipes.getCount(), 1u);
    EXPECT_STREQ(second->compatibleRecipes[0]->id.get(), "recipe_tip");
    EXPECT_TRUE(first->displayConditionSet.isNull()); // always shown
    ASSERT_FALSE(second->displayConditionSet.isNull());
    EXPECT_TRUE(second->displayConditionSet->isKindOf(pliCommandCondition_Set::getStaticMetadata()));
    ASSERT_EQ(sword->craftSettings->recycleEvents.getCount(), 1u);
    EXPECT_STREQ(sword->craftSettings->recycleEvents[0].name.get(), "on_recycle_sword");
    EXPECT_EQ(uint32_t(sword->tradeSettings->sellPrice), 40u);
    // buyPrice was not set above, so it must come back as its default of 2 next to the sellPrice
    // that was changed to 40.
    EXPECT_EQ(uint32_t(sword->tradeSettings->buyPrice), 2u);
}
} // namespace
