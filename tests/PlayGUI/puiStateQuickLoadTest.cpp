// Quick load and game over on their sample scenes over the stand-in host's
// save store: the quick-load key without a quicksave or during an autosave
// does nothing, a quicksave that cannot be read shows the scene's failure for
// three seconds; a defeat offers the last save or the main menu, reports an
// unreachable device or a save that cannot be read, and returns to the main
// menu behind the loading screen.
#include "PlayGUI/GuiFixture.h"

#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGUI/puiStateGameOver.h"
#include "Play/PlayGUI/puiStateLoadingScreen.h"
#include "Play/PlayGUI/puiStateQuickLoad.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"
#include "Play/PlayMain/pmaSessionManager.h"

#include <string>

using namespace ZendelGame;

namespace
{
class QuickLoadTest : public ZendelTest::SaveScreenTest
{
protected:
    void SetUp() override
    {
        SaveScreenTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(startInterface());
        quick = gcoInstanceAs<puiStateQuickLoad>(top->findDirectChildById(puiStateQuickLoad::kId));
        over = gcoInstanceAs<puiStateGameOver>(top->findDirectChildById(puiStateGameOver::kId));
        ASSERT_TRUE(quick && over);
    }
    void quickLoadKey()
    {
        guiMessagesPool::getInstance()->postMessage(puiStateQuickLoad::kId, puiStateQuickLoad::kQuickLoadKind, 0, 0, 0);
        frames(1);
    }
    void defeat()
    {
        guiMessagesPool::getInstance()->postMessage(puiStateTop::kId, 9, puiStateGameOver::kId, 0, 0);
        frames(20);
    }
    std::string boxText()
    {
        const Zendel::zdiGuiHandle text = host.gui().findShown("lab_message_box_text");
        return text && host.gui().isVisible(text) ? ZendelTest::narrowText(host.gui().getText(text)) : "<hidden>";
    }
    Zendel::zdiUserId user() { return host.platform().getCurrentUser(); }
    puiStateQuickLoad* quick = nullptr;
    puiStateGameOver* over = nullptr;
};

TEST_F(QuickLoadTest, TheQuickLoadKeyNeedsAQuicksaveAndNoAutosaveRunning)
{
    quickLoadKey();
    EXPECT_FALSE(quick->isOpen()) << "no quicksave";
    host.saves().setSlotBytes(user(), Zendel::kSaveSlotQuicksave, {1, 2, 3});
    top->findDirectChildById(96)->open(); // an autosave runs
    quickLoadKey();
    EXPECT_FALSE(quick->isOpen());
    EXPECT_EQ(quick->getQuickState(), 0);
}

TEST_F(QuickLoadTest, AQuicksaveThatCannotBeReadShowsTheFailureForThreeSeconds)
{
    host.saves().setSlotBytes(user(), Zendel::kSaveSlotQuicksave, {1, 2, 3});
    quickLoadKey();
    EXPECT_TRUE(quick->isOpen());
    EXPECT_EQ(quick->getQuickState(), 2);
    quickLoadKey(); // pressed again while it runs: nothing more
    frames(3);
    EXPECT_EQ(quick->getQuickState(), 3) << "failed, without a box";
    EXPECT_EQ(boxText(), "<hidden>");
    EXPECT_EQ(host.gui().topScene(), "gui_ingame_quickload.gui");
    frames(20);
    EXPECT_TRUE(quick->isOpen()) << "at least three seconds";
    frames(20);
    EXPECT_FALSE(quick->isOpen());
    EXPECT_EQ(quick->getQuickState(), 0);
    EXPECT_TRUE(pmaSessionManager::getInstance()->getLevelStack().isEmpty());
}

TEST_F(QuickLoadTest, ADefeatWithoutASaveOffersOnlyTheMainMenu)
{
    defeat();
    ASSERT_TRUE(over->isMain());
    EXPECT_EQ(host.gui().topScene(), "gui_gameover.gui");
    EXPECT_FALSE(over->isContinueEnabled());
    EXPECT_EQ(over->getFocus().focusedId(), puiStateGameOver::kMainMenu);
    EXPECT_TRUE(top->isInGameMenu());
    frames(1, 52); // validate: back to the main menu behind the loading screen
    frames(4);
    EXPECT_FALSE(over->isOpen());
    auto* loading = gcoInstanceAs<puiStateLoadingScreen>(top->findDirectChildById(puiStateLoadingScreen::kId));
    EXPECT_TRUE(loading->isOpen());
    EXPECT_TRUE(loading->isAutoClose());
    EXPECT_FALSE(pmaSessionManager::getInstance()->getLevelStack().isEmpty()) << "the end of the game is asked for";
    EXPECT_FALSE(top->isInGameMenu());
}

TEST_F(QuickLoadTest, ADefeatOffersTheLastSaveAndReportsOneThatCannotBeRead)
{
    host.saves().setSlotBytes(user(), 0, {4, 5, 6});
    defeat();
    EXPECT_TRUE(over->isContinueEnabled());
    EXPECT_EQ(over->getContinueIndex(), 0);
    EXPECT_EQ(over->getFocus().focusedId(), puiStateGameOver::kContinue);
    frames(1, 52);
    frames(4);
    EXPECT_EQ(boxText(), "The save could not be loaded.");
    frames(1, 52); // the box answers; the menu itself takes no validate now
    frames(6);
    EXPECT_EQ(over->getOverState(), puiStateGameOver::Choosing);
    EXPECT_FALSE(over->isContinueEnabled());
    EXPECT_EQ(over->getFocus().focusedId(), puiStateGameOver::kMainMenu);
}

TEST_F(QuickLoadTest, ADefeatOnAnUnreachableDeviceSaysSo)
{
    host.saves().setSlotBytes(user(), 0, {4, 5, 6});
    host.saves().setDevicePlugged(false);
    defeat();
    EXPECT_EQ(boxText(), "The storage device cannot be reached.");
    ASSERT_TRUE(host.gui().click("but_message_box_button_ok"));
    frames(6);
    EXPECT_FALSE(over->isContinueEnabled());
    EXPECT_EQ(over->getOverState(), puiStateGameOver::Choosing);
}
} // namespace
