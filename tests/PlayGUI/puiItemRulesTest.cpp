// The inventory screens' item rules on a small item library: the page each
// kind of item is listed on, sell and buy prices with and without the
// feats' bonuses (half the buy price, no trade settings, auto-priced on-buy
// results, and a cycle of them that prices at 0 instead of recursing), and
// the order of the book's items page.
#include "support/HostFixture.h"

#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGUI/puiItemRules.h"
#include "Play/PlayGUI/puiStateInventoryObjectsComparer.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterAttribute.h"
#include "hostLibraryService.h"
#include "hostLibrarySource.h"

#include <memory>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// The ids are what the tests look items up by. No item is called "nothing", and that id must stay
// undefined: "lost_pack" names it as its result and the sort test uses it as a row without a
// description. "loop_a" and "loop_b" leave out "autoPrice", which "fixed_pack" sets to false, so
// each is priced through the other.
constexpr const char* kItems = R"({
  "library": "library_item.zli",
  "pliItemLibrary": {
    "items": {
      "potion": { "itemType": "POTION", "stackMode": "STACK" },
      "kit": { "itemType": "KIT", "stackMode": "STACK" },
      "arrow": { "itemType": "AMMO" },
      "bomb": { "itemType": "BOMB" },
      "trap": { "itemType": "TRAP" },
      "iron": { "itemType": "INGREDIENT", "stackMode": "STACK" },
      "recipe": { "$type": "recipe", "itemType": "RECIPE", "result": { "id": "iron", "count": 1 } },
      "plain": { "stackMode": "STACK" },
      "sword": { "$type": "weapon", "type": "SWORD", "slot": "WEA_MAIN" },
      "dagger": { "$type": "weapon", "type": "SWORD", "slot": "WEA_OFF" },
      "syringe": { "$type": "weapon", "type": "SWORD", "slot": "WEA_SYRINGE" },
      "fist": { "$type": "weapon", "type": "SWORD", "slot": "WEA_FIST" },
      "armour": { "$type": "equipmentItem", "type": "LEATHER", "slot": "BOD" },
      "hidden_armour": { "$type": "equipmentItem", "type": "LEATHER", "slot": "BOD", "displayInInventory": false },
      "helm": { "$type": "equipmentItem", "type": "METAL", "slot": "HEA" },
      "half": { "tradeSettings": { "buyPrice": 15 } },
      "priced": { "tradeSettings": { "buyPrice": 15, "sellPrice": 4 } },
      "unsellable": { "tradeSettings": { "canBeSold": false, "buyPrice": 6 } },
      "ten": { "tradeSettings": { "buyPrice": 10 } },
      "pack": { "tradeSettings": { "buyPrice": 99, "onBuyItemResult": { "id": "ten", "count": 3 } } },
      "fixed_pack": { "tradeSettings": { "buyPrice": 7,
                      "onBuyItemResult": { "id": "ten", "count": 3, "autoPrice": false } } },
      "lost_pack": { "tradeSettings": { "buyPrice": 7, "onBuyItemResult": { "id": "nothing", "count": 3 } } },
      "loop_a": { "tradeSettings": { "buyPrice": 5, "onBuyItemResult": { "id": "loop_b", "count": 2 } } },
      "loop_b": { "tradeSettings": { "buyPrice": 5, "onBuyItemResult": { "id": "loop_a", "count": 2 } } },
      "crafted": { "craftSettings": { "recyclingChance": 10 } }
    }
  }
})";

// Gives each test the item library compiled from kItems and one character state, whose two bonus
// attributes the price rules read.
class ItemRulesTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the library manager below is built on the host it
        // provides.
        HostTest::SetUp();
        libraries = std::make_unique<ZendelHost::LibraryServiceManager>(host.libraries());
        ZendelHost::LibrarySource source;
        std::vector<uint8_t> file;
        // A failed ASSERT only leaves SetUp. The test body is then skipped but TearDown still
        // runs, with state possibly null.
        ASSERT_TRUE(source.compile(kItems, "library_item.json", file)) << source.error();
        ASSERT_TRUE(libraries->loadLibraryImage(file.data(), uint32_t(file.size())));
        state = static_cast<pgmCharacterState*>(pgmCharacterState::createWithArg(0));
        ASSERT_NE(state, nullptr);
    }
    void TearDown() override
    {
        // Null when SetUp stopped before creating the state. The order here reverses SetUp: state
        // first, then the library, then the host.
        if (state)
            state->destroy(1);
        libraries->unloadAll();
        libraries.reset();
        HostTest::TearDown();
    }
    // An unknown id is reported as a failure but does not stop the test, so the result still
    // reaches the rule being checked. Callers do not release the returned description.
    static const pliItemDesc* item(const char* id)
    {
        const pgmItemKey key(id);
        EXPECT_TRUE(key.isResolved()) << id;
        return key.getBaseItem();
    }
    // Builds a stack of one for the sort test. The id doubles as the name key so that the sorted
    // rows can be told apart afterwards. Unlike item(), it does not check that the id resolves,
    // which lets "nothing" become a row.
    static puiSInventoryItem row(const char* id)
    {
        puiSInventoryItem record;
        record.entry = pgmInventoryEntry(pgmItemKey(id), 1, false);
        record.nameKey = id;
        return record;
    }
    // Bonuses are fractions added to one: 0.5 multiplies a price by 1.5. Both are written on each
    // call, so no case inherits a bonus from the one before it.
    void setBonuses(float buy, float sell)
    {
        state->setAttributeBase(pliLibECharacterAttribute_FEATS_BUY_BONUS, buy);
        state->setAttributeBase(pliLibECharacterAttribute_FEATS_SELL_BONUS, sell);
    }

    std::unique_ptr<ZendelHost::LibraryServiceManager> libraries;
    // Owned by the fixture and destroyed by hand in TearDown.
    pgmCharacterState* state = nullptr;
};

TEST_F(ItemRulesTest, ItemsAreListedOnThePageOfTheirKindOrSlot)
{
    struct Case
    {
        const char* id;
        puiItemCategory category;
    };
    // The four weapons share one type and differ only in slot, so the slot alone moves "sword" to
    // the weapons page and the others to the items page. In the same way "hidden_armour" differs
    // from "armour" only in its display flag, and "helm" shows that equipment outside the body
    // slot gets no page.
    for (const Case& c : {
             Case{"potion", puiItemCategory_ITEMS},
             Case{"kit", puiItemCategory_ITEMS},
             Case{"arrow", puiItemCategory_ITEMS},
             Case{"bomb", puiItemCategory_ITEMS},
             Case{"trap", puiItemCategory_ITEMS},
             Case{"iron", puiItemCategory_INGREDIENTS},
             Case{"recipe", puiItemCategory_NONE},
             Case{"plain", puiItemCategory_NONE},
             Case{"sword", puiItemCategory_WEAPONS},
             Case{"dagger", puiItemCategory_ITEMS},
             Case{"syringe", puiItemCategory_ITEMS},
             Case{"fist", puiItemCategory_ITEMS},
             Case{"armour", puiItemCategory_ARMOURS},
             Case{"hidden_armour", puiItemCategory_NONE},
             Case{"helm", puiItemCategory_NONE},
         })
        EXPECT_EQ(puiGetItemCategory(item(c.id)), c.category) << c.id;
    // A missing description is a valid argument and belongs to no page.
    EXPECT_EQ(puiGetItemCategory(nullptr), puiItemCategory_NONE);
}

TEST_F(ItemRulesTest, PricesFollowTheTradeSettingsAndTheFeatsBonuses)
{
    struct Case
    {
        const char* id;
        float buyBonus;
        float sellBonus;
        // Rounded down twice, once after halving and once after the bonus. Halving 15 without
        // rounding would give 7.5 x 1.5 = 11.25 and so 11, not the expected 10.
        uint32_t sell;
        // Rounded up after the bonus, however small the fraction: 2 x 1.6 = 3.2 costs 4, while the
        // sell side turns 1 x 1.6 = 1.6 into 1.
        uint32_t buy;
    };
    // An explicit sell price replaces the half: "priced" gives 4 x 1.25 = 5. An on-buy result
    // changes the buy price only, so "pack" still sells for half of its own 99, rounded down to
    // 49, while buying it costs 3 x 10 = 30.
    for (const Case& c : {
             // Half of 15 is 7; 7 x 1.5 = 10.5 rounds down, 15 x 1.5 = 22.5 up.
             Case{"half", 0.5f, 0.5f, 10, 23},
             Case{"half", 0.0f, 0.0f, 7, 15},
             Case{"priced", 0.0f, 0.25f, 5, 15},
             // Without trade settings: a sell base of 1 and a buy base of 2.
             Case{"plain", 0.0f, 0.0f, 1, 2},
             Case{"plain", 0.6f, 0.6f, 1, 4},
             // Auto-priced: three of "ten"; not auto-priced: its own price.
             Case{"pack", 0.0f, 0.0f, 49, 30},
             Case{"fixed_pack", 0.0f, 0.0f, 3, 7},
             // An on-buy result naming no item prices at 0.
             Case{"lost_pack", 0.0f, 0.0f, 3, 0},
         })
    {
        setBonuses(c.buyBonus, c.sellBonus);
        EXPECT_EQ(puiGetItemSellPrice(item(c.id), state), c.sell) << c.id << " " << c.sellBonus;
        EXPECT_EQ(puiGetItemBuyPrice(item(c.id), state), c.buy) << c.id << " " << c.buyBonus;
    }
    // A character without a state trades without bonus.
    EXPECT_EQ(puiGetItemBuyPrice(item("half"), nullptr), 15u);
    EXPECT_EQ(puiGetItemSellPrice(item("half"), nullptr), 7u);

    // Selling is allowed unless "canBeSold" is false: "plain" has no trade settings at all and
    // "half" has some that do not mention it.
    EXPECT_TRUE(puiIsItemSellable(item("plain")));
    EXPECT_TRUE(puiIsItemSellable(item("half")));
    EXPECT_FALSE(puiIsItemSellable(item("unsellable")));
}

TEST_F(ItemRulesTest, AutoPricedResultsThatNameEachOtherPriceAtZeroInsteadOfRecursing)
{
    // Both items have a buy price of 5, so 0 shows that a cycle does not fall back to an item's
    // own price. The cycle is entered from each end. If the recursion were not cut off, this test
    // would not return a wrong number but run out of stack.
    setBonuses(0.0f, 0.0f);
    EXPECT_EQ(puiGetItemBuyPrice(item("loop_a"), state), 0u);
    EXPECT_EQ(puiGetItemBuyPrice(item("loop_b"), state), 0u);
}

TEST_F(ItemRulesTest, TheItemsPageListsCraftableThenSellableThenTheRest)
{
    // Sorts rows made from the ids and returns their names. Both lists below are passed in exactly
    // the reverse of the expected order, so a comparer that changes nothing fails. No two rows of
    // a list fall in the same group, so the result does not depend on how the sort treats equal
    // rows.
    auto order = [](std::vector<const char*> ids)
    {
        CommonCore::zdVector<puiSInventoryItem> rows;
        for (const char* id : ids)
            rows.pushBack(row(id));
        rows.sort(puiStateInventoryObjectsComparer());
        // Copies the names into strings, because the rows are gone once the lambda returns.
        std::vector<std::string> out;
        for (const puiSInventoryItem& record : rows)
            out.push_back(record.nameKey);
        return out;
    };
    // "unsellable" forbids selling, "half" allows it, "crafted" has craft
    // settings.
    EXPECT_EQ(order({"unsellable", "half", "crafted"}), (std::vector<std::string>{"crafted", "half", "unsellable"}));
    // A row whose item has no description goes behind every other.
    EXPECT_EQ(order({"nothing", "unsellable", "half"}), (std::vector<std::string>{"half", "unsellable", "nothing"}));
}
} // namespace
