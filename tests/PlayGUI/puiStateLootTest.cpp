// The loot window in a new game of the sample data: each list of loot the
// in-game root hands on is reported in one message box (a line per item
// with its category icon, name and count, at most ten) that pauses the game
// as a menu until it is answered; an empty list says nothing was found, and
// the Inventory answer opens the book on its inventory tab.
#include "PlayGUI/FightGuiFixture.h"
#include "PlayGUI/InGameFixture.h"

#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGUI/puiStateInGame.h"
#include "Play/PlayGUI/puiStateInGameBookMenus.h"
#include "Play/PlayGUI/puiStateLoot.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"

#include <string>

using namespace ZendelGame;

namespace
{
class LootWindowTest : public ZendelTest::FightGuiTest
{
protected:
    void SetUp() override
    {
        FightGuiTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(enterExploration());
        ASSERT_NE(screen(puiStateLoot::kId), nullptr);
        host.localization().setText("item_gold", "Gold");
        host.localization().setText("item_sword", "Sword");
        top = puiStateTop::getInstance();
        basePauses = top->getMenuPauseCount();
    }
    static pgmInventoryEntry entryOf(const char* id, int32_t count)
    {
        return pgmInventoryEntry(pgmItemKey(id), count, true);
    }
    // The root hands the list on as the loot component gives it.
    void receive(const CommonCore::zdVector<pgmInventoryEntry>* loot)
    {
        guiMessagesPool::getInstance()->sendMessage(puiStateInGame::kId, puiStateInGame::kLootReceived, 0,
                                                    reinterpret_cast<intptr_t>(loot), 0);
        play(2);
    }
    std::string shown(const char* name)
    {
        const uint32_t handle = host.gui().findShown(name);
        return handle ? ZendelTest::narrowText(host.gui().getText(handle)) : "";
    }
    void answer(const char* button)
    {
        ASSERT_TRUE(host.gui().click(button));
        for (int i = 0; i < kOpenFrames && top->isMessageBoxOpen(); ++i)
            play(1);
        ASSERT_FALSE(top->isMessageBoxOpen());
    }

    puiStateTop* top = nullptr;
    int32_t basePauses = 0;
};

TEST_F(LootWindowTest, ReportsEachItemAndTheInventoryAnswerOpensTheBook)
{
    CommonCore::zdVector<pgmInventoryEntry> loot;
    loot.pushBack(entryOf("item_gold", 25));
    loot.pushBack(entryOf("sword_r", 1));
    // A recipe is on no category page and is no gold: no icon.
    loot.pushBack(entryOf("recipe_hilt_gold", 2));
    // An item no library knows has no text: its id stands in.
    loot.pushBack(entryOf("no_such_item", 3));
    for (int32_t i = 0; i < 9; ++i)
        loot.pushBack(entryOf("orc_tusk", i + 2));
    receive(&loot);
    ASSERT_TRUE(top->isMessageBoxOpen());
    EXPECT_TRUE(host.menuActive());
    EXPECT_EQ(shown("lab_message_box_title"), "Added to the bag");
    EXPECT_EQ(shown("lab_message_box_line0"), "@ICONE(img_icon_fluid_small)Gold (25)");
    EXPECT_EQ(shown("lab_message_box_line1"), "@ICONE(img_ico_weapons_small)Sword");
    EXPECT_EQ(shown("lab_message_box_line2"), "Golden hilt recipe (2)");
    EXPECT_EQ(shown("lab_message_box_line3"), "<ERR_LOC> no_such_item (3)");
    EXPECT_EQ(shown("lab_message_box_line9"), "Orc tusk (7)");
    EXPECT_TRUE(host.gui().findShown("but_message_box_button_inventory"));

    answer("but_message_box_button_inventory");
    auto* book = static_cast<puiStateInGameBookMenus*>(screen(puiStateInGameBookMenus::kId));
    ASSERT_NE(book, nullptr);
    for (int i = 0; i < kOpenFrames && !book->isMain(); ++i)
        play(1);
    EXPECT_TRUE(book->isMain());
    EXPECT_EQ(book->getCurrentTab(), 0);
}

TEST_F(LootWindowTest, NothingFoundAndTwoBoxesEachGiveTheirPauseBack)
{
    // A list that is not there asks nothing.
    receive(nullptr);
    EXPECT_FALSE(top->isMessageBoxOpen());
    EXPECT_EQ(top->getMenuPauseCount(), basePauses);

    CommonCore::zdVector<pgmInventoryEntry> nothing;
    CommonCore::zdVector<pgmInventoryEntry> gold;
    gold.pushBack(entryOf("item_gold", 1));
    receive(&nothing);
    receive(&gold);
    ASSERT_TRUE(top->isMessageBoxOpen());
    // The second box stands on the first: its OK answers it.
    EXPECT_EQ(shown("lab_message_box_line0"), "@ICONE(img_icon_fluid_small)Gold");
    const int32_t withBoxes = top->getMenuPauseCount();
    ASSERT_TRUE(host.gui().click("but_message_box_button_ok"));
    play(kOpenFrames / 3);
    ASSERT_TRUE(top->isMessageBoxOpen());
    EXPECT_LT(top->getMenuPauseCount(), withBoxes);
    EXPECT_EQ(shown("lab_message_box_text"), "Nothing worth taking.");
    EXPECT_FALSE(host.gui().findShown("but_message_box_button_inventory"));
    answer("but_message_box_button_ok");
    EXPECT_EQ(top->getMenuPauseCount(), basePauses);
    EXPECT_FALSE(host.menuActive());
}
} // namespace
