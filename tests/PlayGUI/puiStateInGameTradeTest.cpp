// The trade screen in a new game of the sample data: the peddler's
// interaction has him speak, his dialogue line launches the trade, which
// comes up once the dialogue is over, and the player buys and sells with the
// keys. A trade changes the party's gold and both inventories exactly once,
// and a trade that cannot be completed changes nothing at all.
#include "PlayGUI/FightGuiFixture.h"
#include "PlayGUI/GuiFixture.h"

#include "Game/GameCore/gcoGameActorManager.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoWorldHelpers.h"
#include "Play/PlayGUI/puiItemRules.h"
#include "Play/PlayGUI/puiStateInGame.h"
#include "Play/PlayGUI/puiStateInGameTrade.h"
#include "Play/PlayGUI/puiStateInGameTradeInventory.h"
#include "Play/PlayGUI/puiStateInventorySlots.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Items/pgmEquipmentItem.h"
#include "Play/PlayGame/Items/pgmGCoEquipment.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayGame/World/pgmInteraction.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterAttribute.h"

#include <map>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// The input values in this group are handed to press() and play(). Validate and Cancel serve
// twice: inside a dialogue or the trade, and as the answer to the confirmation box.
constexpr int32_t kTradeMenuValidate = 52;
constexpr int32_t kTradeMenuCancel = 53;
constexpr int32_t kTradeFocusDown = 55;
constexpr int32_t kTradeNextTab = 63;
constexpr int32_t kTradeNextCategory = 65;
constexpr int32_t kTradeActivate = 116;
// Compared with getGameType() while the trade is up; unlike its neighbours it is not an input.
constexpr int32_t kTradeMenuGameType = 5;
constexpr int32_t kTradeMainWeaponSlot = 8;
constexpr const char* kTradePeddler = "Peddler01";

using TradeLines = std::map<std::string, int32_t>;

// SetUp() finds the screens, the peddler and both inventories once. The tests then prepare gold
// and goods, call openTrade(), and drive the list with key presses, comparing inventories before
// and after.
class TradeScreenTest : public ZendelTest::FightGuiTest
{
protected:
    void SetUp() override
    {
        FightGuiTest::SetUp();
        // The actor and screen lookups below come after the game has entered exploration, and the
        // macro stops the set-up if that failed.
        ASSERT_NO_FATAL_FAILURE(enterExploration());
        trade = gcoInstanceAs<puiStateInGameTrade>(screen(puiStateInGameTrade::kId));
        ASSERT_NE(trade, nullptr);
        list = trade->getTradeList();
        ASSERT_NE(list, nullptr);
        party = gameState->getInventory();
        ASSERT_NE(party, nullptr);
        peddler = gcoInstanceAs<pgmGAcCharacter>(
            gcoGameActorManager::getInstance()->findActorByName(gcoWorldHelpers::getCurrentWorld(), kTradePeddler));
        stock = pgmGCoInventory::fromActor(peddler);
        ASSERT_NE(stock, nullptr) << "the sample level's peddler carries his goods";
        top = puiStateTop::getInstance();
        // Events the game posts reach its managers again, as the engine
        // dispatches them.
        host.setEventRelay([this](const gcoGameEvent& event) { game_interface.sendManagerMessage(nullptr, &event); });
    }
    void TearDown() override
    {
        // The relay captures this fixture, so it is removed before the base class tears the game
        // down; an event posted during the teardown then no longer reaches it.
        host.setEventRelay(nullptr);
        FightGuiTest::TearDown();
    }
    // Adds straight to the party's inventory, outside any trade, so call it before taking an
    // inventoryLines() snapshot that a trade is checked against.
    void give(const char* id, int32_t count)
    {
        ASSERT_TRUE(party->addItem(pgmInventoryEntry(pgmItemKey(id), count, true), 0)) << id;
    }
    // Activates the focused row and answers the box that comes up.
    void tradeFocused(int32_t answer)
    {
        // The answer is pressed once the box is known to be open, and the helper returns after it
        // has closed, so callers can compare the inventories at once. Wrap calls in
        // ASSERT_NO_FATAL_FAILURE: a failed ASSERT here leaves this helper but not the test.
        press(kTradeActivate);
        awaitMessageBox(true);
        ASSERT_TRUE(messageBoxOpen());
        press(answer);
        awaitMessageBox(false);
        ASSERT_FALSE(messageBoxOpen());
    }
    // The hero uses the peddler's interaction, as its prompt does: the
    // peddler speaks his line, and the trade his line launched opens once the
    // dialogue is over.
    void openTrade()
    {
        const pgmGCoInteractionController* interactions = peddler ? peddler->getInteractionController() : nullptr;
        ASSERT_NE(interactions, nullptr);
        ASSERT_EQ(interactions->getInteractionCount(), 1);
        ASSERT_NE(interactions->getInteraction(0), nullptr);
        interactions->getInteraction(0)->execute(hero);
        // Each turn plays one frame without a key, then one with Validate while the trade is still
        // closed. The empty frame keeps the key from being held throughout, and Validate stops as
        // soon as the trade opens. The loop is bounded, so the two assertions after it catch a
        // trade that did not come up.
        for (int i = 0; i < 10 * kOpenFrames && !list->isMain(); ++i)
        {
            play(1);
            if (!trade->isOpen())
                play(1, kTradeMenuValidate); // past the line
        }
        ASSERT_TRUE(trade->isMain());
        ASSERT_TRUE(list->isMain());
        play(2);
    }
    uint32_t priceOf(const char* id) const
    {
        // Searches the rows of the current mode and category alone, so select both first.
        for (int32_t i = 0; i < list->getItemCount(); ++i)
        {
            CommonCore::zdString text;
            list->getItemAt(i)->entry.id.buildText(text);
            // rfind with position 0 matches at the start of the text only: "mace_iron" finds
            // "mace_iron###". The first row with that prefix wins, so pass an id that does not
            // begin another listed one.
            if (std::string(text.c_str()).rfind(id, 0) == 0)
                return list->getItemAt(i)->price;
        }
        // ASSERT and FAIL cannot be used in a function that returns a value, so the failure is
        // recorded here and 0 is returned.
        ADD_FAILURE() << id << " is not listed";
        return 0;
    }
    // Moves the list's focus down to the row of that item.
    void focus(const char* id)
    {
        // The row already focused is tested before any key is pressed, and at most eight rows are
        // looked at. The focus moves down only, so start at or above the wanted row.
        for (int i = 0; i < 8; ++i)
        {
            CommonCore::zdString text;
            if (const puiSInventoryItem* item = list->getFocusedItem())
                item->entry.id.buildText(text);
            // With no focused item the text stays unfilled. The pointer is tested first because
            // building a std::string from null is undefined.
            if (text.c_str() && std::string(text.c_str()).rfind(id, 0) == 0)
                return;
            press(kTradeFocusDown);
        }
        FAIL() << id << " could not be focused";
    }
    void category(int32_t wanted)
    {
        // Presses nothing if the category is already current; otherwise it steps forward, four
        // times at most, and the assertion reports a category that was not reached.
        for (int i = 0; i < 4 && list->getCurrentCategory() != wanted; ++i)
            press(kTradeNextCategory);
        ASSERT_EQ(list->getCurrentCategory(), wanted);
    }

    // These pointers are borrowed from the running game: the fixture looks them up in SetUp() and
    // does not delete them.
    puiStateInGameTrade* trade = nullptr;
    puiStateInGameTradeInventory* list = nullptr;
    pgmGCoInventory* party = nullptr;
    pgmGCoInventory* stock = nullptr;
    pgmGAcCharacter* peddler = nullptr;
    puiStateTop* top = nullptr;
};

TEST_F(TradeScreenTest, ThePeddlersLineOpensTheTradeOnHisGoodsAndCancelLeavesIt)
{
    // Taken before the trade opens, to check that cancelling restores this very game type.
    const int32_t gameType = gameState->getGameType();
    ASSERT_NO_FATAL_FAILURE(openTrade());
    EXPECT_STREQ(trade->getTraderName(), kTradePeddler);
    EXPECT_EQ(trade->getTradeFlags(), puiStateInGameTrade::kTraderSells | puiStateInGameTrade::kTraderBuys);
    EXPECT_EQ(gameState->getGameType(), kTradeMenuGameType);
    // Buy mode first, on the weapons: his mace, one of it, at its price.
    EXPECT_EQ(list->getMode(), puiStateInGameTradeInventory::kBuyMode);
    // The whole list is compared, so an extra row would fail as well as a missing one.
    EXPECT_EQ(listedIds(list), std::vector<std::string>{"mace_iron###"});
    const std::string row = ZendelTest::narrowText(host.gui().getText(
        host.gui().findControl("but_object_name", host.gui().getContentControl(list->getRow(1).getHandle()))));
    EXPECT_NE(row.find("Iron mace (1 available)"), std::string::npos) << row;

    // The next tab is the party's goods.
    press(kTradeNextTab);
    EXPECT_EQ(list->getMode(), puiStateInGameTradeInventory::kSellMode);
    EXPECT_EQ(listedIds(list).front(), "sword_r###");

    play(1, kTradeMenuCancel);
    // Closing may take several frames, so the cancel key is given for one frame and the screen
    // then gets up to kOpenFrames to close.
    for (int i = 0; i < kOpenFrames && trade->isOpen(); ++i)
        play(1);
    EXPECT_FALSE(trade->isOpen());
    EXPECT_EQ(gameState->getGameType(), gameType);
    EXPECT_TRUE(screen(puiStateInGame::kExplore)->isOpen());
}

TEST_F(TradeScreenTest, ABuyAndASaleMoveTheGoldAndTheItemOnce)
{
    // Covers both purchases below: 90 + 10 = 100. Whatever gold the party already had does not
    // matter, since the expected lines start from a snapshot.
    give("item_gold", 200);
    ASSERT_NO_FATAL_FAILURE(openTrade());
    // Each trade edits these expected maps by hand and the full inventories are compared with
    // them, so a change to any other line fails too. The peddler's map gets no gold edit: his
    // inventory neither gains nor loses gold.
    TradeLines partyLines = inventoryLines(party);
    TradeLines stockLines = inventoryLines(stock);

    // The mace for 90.
    ASSERT_NO_FATAL_FAILURE(tradeFocused(kTradeMenuValidate));
    partyLines["item_gold###"] -= 90;
    partyLines["mace_iron###"] += 1;
    // A line whose last item is gone disappears instead of staying at 0, hence erase and not a
    // subtraction.
    stockLines.erase("mace_iron###");
    EXPECT_EQ(inventoryLines(party), partyLines);
    EXPECT_EQ(inventoryLines(stock), stockLines);
    EXPECT_TRUE(listedIds(list).empty());

    // A potion from his endless supply: his stays endless.
    ASSERT_NO_FATAL_FAILURE(category(puiItemCategory_ITEMS));
    ASSERT_NO_FATAL_FAILURE(focus("potion_life"));
    ASSERT_NO_FATAL_FAILURE(tradeFocused(kTradeMenuValidate));
    partyLines["item_gold###"] -= 10;
    partyLines["potion_life###"] += 1;
    EXPECT_EQ(inventoryLines(party), partyLines);
    EXPECT_EQ(inventoryLines(stock), stockLines);

    // The mace sold back for 22.
    press(kTradeNextTab);
    ASSERT_NO_FATAL_FAILURE(category(puiItemCategory_WEAPONS));
    ASSERT_NO_FATAL_FAILURE(focus("mace_iron"));
    ASSERT_NO_FATAL_FAILURE(tradeFocused(kTradeMenuValidate));
    partyLines["item_gold###"] += 22;
    partyLines.erase("mace_iron###");
    stockLines["mace_iron###"] = 1;
    EXPECT_EQ(inventoryLines(party), partyLines);
    EXPECT_EQ(inventoryLines(stock), stockLines);
    // The sword is the only row left, so the next sale needs no call to focus().
    EXPECT_EQ(listedIds(list), std::vector<std::string>{"sword_r###"});

    // The hero's own sword, his last: sold for 30, and he no longer wears it.
    const pgmEquipmentItem* worn = hero->getEquipment()->getItem(kTradeMainWeaponSlot);
    // Makes sure the sword is worn before the sale; otherwise the last check of this test would
    // prove nothing.
    ASSERT_TRUE(worn && worn->getItemKey() == pgmItemKey("sword_r"));
    ASSERT_NO_FATAL_FAILURE(tradeFocused(kTradeMenuValidate));
    partyLines["item_gold###"] += 30;
    partyLines.erase("sword_r###");
    stockLines["sword_r###"] = 1;
    EXPECT_EQ(inventoryLines(party), partyLines);
    EXPECT_EQ(inventoryLines(stock), stockLines);
    // Read again instead of reusing the earlier pointer, which the sale may have outdated. An
    // empty slot and another weapon both pass.
    worn = hero->getEquipment()->getItem(kTradeMainWeaponSlot);
    EXPECT_FALSE(worn && worn->getItemKey() == pgmItemKey("sword_r"));
}

// Each case prepares the trade, may change the game while the confirmation
// is up, and then confirms: nothing may have moved but what the case itself
// changed.
TEST_F(TradeScreenTest, ATradeThatCannotBeCompletedChangesNothing)
{
    struct Case
    {
        const char* name;
        int32_t gold;
        bool sell;
        int32_t category;
        const char* item;
        // Done while the box is up (null: nothing).
        void (*meanwhile)(pgmGAcGameState*, pgmGCoInventory* party, pgmGCoInventory* stock);
        int32_t answer;
    };
    // The trade stays open across the cases, so their order matters. The mace must remain in the
    // stock until the fourth case removes it, and the cancelled sale must leave the ingot for the
    // case after it. In the second case 95 covers the price of 90 when the box opens, but 95 - 10
    // = 85 does not when it is answered.
    const Case cases[] = {
        {"too little gold for the mace", 50, false, puiItemCategory_WEAPONS, "mace_iron", nullptr, kTradeMenuValidate},
        {"the gold was spent before the answer", 95, false, puiItemCategory_WEAPONS, "mace_iron",
         [](pgmGAcGameState* state, pgmGCoInventory*, pgmGCoInventory*) { state->removeGold(10); }, kTradeMenuValidate},
        {"a second mace, which the party holds only once", 200, false, puiItemCategory_WEAPONS, "mace_iron",
         [](pgmGAcGameState*, pgmGCoInventory* party, pgmGCoInventory*)
         { party->addItem(pgmInventoryEntry(pgmItemKey("mace_iron"), 1, false), 0); },
         kTradeMenuValidate},
        {"the mace left the peddler before the answer", 200, false, puiItemCategory_WEAPONS, "mace_iron",
         [](pgmGAcGameState*, pgmGCoInventory*, pgmGCoInventory* stock)
         { stock->removeItem(pgmInventoryEntry(pgmItemKey("mace_iron"), 1, true), 0); },
         kTradeMenuValidate},
        {"the sale cancelled", 0, true, puiItemCategory_INGREDIENTS, "iron_ingot", nullptr, kTradeMenuCancel},
        {"the ingot left the party before the answer", 0, true, puiItemCategory_INGREDIENTS, "iron_ingot",
         [](pgmGAcGameState*, pgmGCoInventory* party, pgmGCoInventory*)
         { party->removeItem(pgmInventoryEntry(pgmItemKey("iron_ingot"), 1, true), 0); },
         kTradeMenuValidate},
        {"a smoke bomb, which cannot be sold", 0, true, puiItemCategory_ITEMS, "bomb_smoke", nullptr,
         kTradeMenuValidate},
    };
    give("iron_ingot", 1);
    give("bomb_smoke", 2);
    ASSERT_NO_FATAL_FAILURE(openTrade());
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // Resets the gold the previous case left, such as the 85 of the second one.
        gameState->setGold(each.gold);
        if ((list->getMode() == puiStateInGameTradeInventory::kSellMode) != each.sell)
            press(kTradeNextTab);
        ASSERT_NO_FATAL_FAILURE(category(each.category));
        ASSERT_NO_FATAL_FAILURE(focus(each.item));
        // A box is expected in every case, even for a trade refused from the start such as the
        // smoke bomb, so all cases take the same path.
        press(kTradeActivate);
        awaitMessageBox(true);
        ASSERT_TRUE(messageBoxOpen());
        // Runs before the snapshots, so the case's own change is already in them and any later
        // difference comes from the answer.
        if (each.meanwhile)
            each.meanwhile(gameState, party, stock);
        const TradeLines partyLines = inventoryLines(party);
        const TradeLines stockLines = inventoryLines(stock);
        press(each.answer);
        awaitMessageBox(false);
        ASSERT_FALSE(messageBoxOpen());
        EXPECT_EQ(inventoryLines(party), partyLines);
        EXPECT_EQ(inventoryLines(stock), stockLines);
        // The list must also have forgotten the box and the item, or the next case would begin
        // with a trade still pending.
        EXPECT_EQ(list->getConfirmBoxId(), 0);
        EXPECT_FALSE(list->hasPendingItem());
    }
}

TEST_F(TradeScreenTest, RowsShowThePricesOfTheTradeRulesForTheTradingCharacter)
{
    give("armour_mail", 1);
    give("leather_strip", 1);
    pgmCharacterState* state = pgmGetCharacterState(hero);
    ASSERT_NE(state, nullptr);
    // Set before the trade opens, so the bonuses are in place when prices are worked out. A bonus
    // of 0.5 gives the factor 1.5 on both sides: the mace goes from 90 to 135.
    state->setAttributeBase(pliLibECharacterAttribute_FEATS_BUY_BONUS, 0.5f);
    state->setAttributeBase(pliLibECharacterAttribute_FEATS_SELL_BONUS, 0.5f);
    ASSERT_NO_FATAL_FAILURE(openTrade());
    struct Case
    {
        bool sell;
        int32_t category;
        const char* item;
        uint32_t price;
    };
    // Buying rounds up and selling rounds down. The last case shows the rounding: 1.5 x 1 = 1.5
    // becomes 1. The leather strip appears on both sides, with a different base price for each.
    const Case cases[] = {
        {false, puiItemCategory_WEAPONS, "mace_iron", 135},       // ceil(1.5 x 90)
        {false, puiItemCategory_ITEMS, "potion_life", 15},        // ceil(1.5 x 10)
        {false, puiItemCategory_INGREDIENTS, "leather_strip", 3}, // no trade settings: ceil(1.5 x 2)
        {true, puiItemCategory_ARMOURS, "armour_mail", 30},       // floor(1.5 x 20)
        {true, puiItemCategory_INGREDIENTS, "leather_strip", 1},  // no trade settings: floor(1.5 x 1)
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.item);
        // The tab key switches between buying and selling, so it is pressed only when the mode
        // differs from the one the case needs.
        if ((list->getMode() == puiStateInGameTradeInventory::kSellMode) != each.sell)
            press(kTradeNextTab);
        ASSERT_NO_FATAL_FAILURE(category(each.category));
        EXPECT_EQ(priceOf(each.item), each.price);
    }
}
} // namespace
