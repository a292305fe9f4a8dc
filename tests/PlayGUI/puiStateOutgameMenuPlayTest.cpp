// The way into a game on the sample scenes: the play menu's Continue (the
// autosave, refused when the storage goes or the save cannot be read), New
// game (asking first over autosaves) and Back; the difficulty menu starting
// the first level; the level choice over a library of its own; the options
// hub's buttons by platform and device and where back leads.
#include "PlayGUI/GuiFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayCore/pcoSessionNewGameRequest.h"
#include "Play/PlayGUI/puiLevelChoiceLibrary.h"
#include "Play/PlayGUI/puiStateLevelChoice.h"
#include "Play/PlayGUI/puiStateNewGameDifficulty.h"
#include "Play/PlayGUI/puiStateOutgameMenuHelpOptions.h"
#include "Play/PlayGUI/puiStateOutgameMenuPlay.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"
#include "Play/PlayMain/pmaSessionManager.h"
#include "hostLibraryService.h"
#include "hostLibrarySource.h"

#include <memory>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// The fixture drives the interface through posted messages and single-frame commands, and reads
// the outcome from three places: the screen queue, the controls shown on the host and the session
// manager's level stack. A started game is judged by the request left on top of that stack.
class PlayMenuTest : public ZendelTest::SaveScreenTest
{
protected:
    void TearDown() override
    {
        // The interface goes before the managers and the library its screens work with. The
        // library manager was built on the host's libraries, so it goes before the base class's
        // own teardown.
        destroyInterface();
        pmaSessionManager::destroyInstance();
        pgmGameSettingsManager::destroyInstance();
        if (libraries)
            libraries->unloadAll();
        libraries.reset();
        SaveScreenTest::TearDown();
    }
    // A level-choice library of these levels ("Level N", "levelN.zle", "startN").
    void levels(int count)
    {
        std::string text = R"({"library": "library_levelchoice.zli", "puiLevelChoiceLibrary": {"levels": [)";
        // The comma goes before each entry but the first, so the array stays valid JSON. Numbers
        // start at 0: levels(3) gives Level 0 to Level 2, with level0.zle and start0 in the first
        // entry.
        for (int i = 0; i < count; ++i)
            text += (i ? "," : "") + std::string(R"({"displayName": "Level )") + std::to_string(i) +
                    R"(", "file": "level)" + std::to_string(i) + R"(.zle", "startPlayer": "start)" + std::to_string(i) +
                    "\"}";
        text += "]}}";
        libraries = std::make_unique<ZendelHost::LibraryServiceManager>(host.libraries());
        ZendelHost::LibrarySource source;
        std::vector<uint8_t> file;
        ASSERT_TRUE(source.compile(text, "library_levelchoice.json", file)) << source.error();
        ASSERT_TRUE(libraries->loadLibraryImage(file.data(), uint32_t(file.size())));
    }
    // The interface on a platform, led from the start screen to the main menu.
    void start(int32_t platform = 0, int32_t device = 0)
    {
        host.gui().setPlatform(platform);
        host.gui().setInputDevice(device);
        ASSERT_NO_FATAL_FAILURE(startInterface());
    }
    void go(int32_t screen)
    {
        // Message 9 asks the top state to change to the given screen. It is only posted, so
        // nothing has happened yet at this point; the ten frames deliver it and let the new screen
        // open.
        guiMessagesPool::getInstance()->postMessage(puiStateTop::kId, 9, screen, 0, 0);
        frames(10);
    }
    int32_t current() const
    {
        const guiState* screen = top->getScreenQueue().current();
        return screen ? screen->getId() : 0;
    }
    // Finds the screen among the top state's children, whether or not it is the current one; the
    // level choice is fetched this way before it is opened.
    template <typename T> T* screen() { return gcoInstanceAs<T>(top->findDirectChildById(T::kId)); }
    std::string boxText()
    {
        const Zendel::zdiGuiHandle text = host.gui().findShown("lab_message_box_text");
        return text ? ZendelTest::narrowText(host.gui().getText(text)) : "";
    }
    // The level and start point of the new game asked for; empty when none.
    std::string newGameAsked()
    {
        const pmaSessionRequest* request = pmaSessionManager::getInstance()->getLevelStack().top();
        // The stack may hold another kind of request, so the kind is checked before the unchecked
        // cast below.
        if (!request || request->getKind() != pmaSessionRequest::kNewGame)
            return "";
        const auto* game = static_cast<const pcoSessionNewGameRequest*>(request);
        // A request without a start point shows a dash: the first level reads as
        // "lvl00_csintro.zle -", a library level as "level1.zle start1".
        return std::string(game->levelName.getString().c_str()) + " " +
               (game->startPoint.c_str() ? game->startPoint.c_str() : "-");
    }
    std::unique_ptr<ZendelHost::LibraryServiceManager> libraries;
};

TEST_F(PlayMenuTest, ContinueIsOfferedOnlyWithAnAutosaveOnAReadyDevice)
{
    start();
    go(puiStateOutgameMenuPlay::kId);
    auto* menu = screen<puiStateOutgameMenuPlay>();
    ASSERT_TRUE(menu->isMain());
    EXPECT_EQ(host.gui().topScene(), "gui_outgame_play.gui");
    EXPECT_FALSE(menu->isContinueEnabled());
    EXPECT_NE(menu->getFocus().focusedId(), puiStateOutgameMenuPlay::kContinue) << "never on a disabled Continue";

    // Three bytes are enough for Continue to be offered, though they are no loadable save: the
    // next test shows what happens when they are read.
    host.saves().setSlotBytes(host.platform().getCurrentUser(), Zendel::kSaveSlotAutosave, {1, 2, 3});
    go(12);
    go(puiStateOutgameMenuPlay::kId);
    EXPECT_TRUE(menu->isContinueEnabled());
    menu->getFocus().focusIfFocusable(0);
    // The device goes while the menu is open: Continue goes with it.
    host.saves().setDevicePlugged(false);
    frames(2);
    EXPECT_FALSE(menu->isContinueEnabled());
    EXPECT_EQ(menu->getAutosaveSlot(), -1);
    EXPECT_NE(menu->getFocus().focusedId(), puiStateOutgameMenuPlay::kContinue);
}

TEST_F(PlayMenuTest, AnAutosaveThatCannotBeReadIsReportedAndTheMenuStays)
{
    start();
    host.saves().setSlotBytes(host.platform().getCurrentUser(), Zendel::kSaveSlotAutosave, {1, 2, 3});
    go(puiStateOutgameMenuPlay::kId);
    auto* menu = screen<puiStateOutgameMenuPlay>();
    ASSERT_TRUE(host.gui().click("but_continue"));
    frames(6);
    EXPECT_EQ(boxText(), "The save could not be loaded.");
    // Step 2 holds while the error box is open; answering it brings the menu back to step 0, where
    // it can be used again.
    EXPECT_EQ(menu->getStep(), 2);
    ASSERT_TRUE(host.gui().click("but_message_box_button_ok"));
    frames(6);
    EXPECT_EQ(menu->getStep(), 0);
    EXPECT_TRUE(menu->isMain());
    EXPECT_TRUE(pmaSessionManager::getInstance()->getLevelStack().isEmpty()) << "no game was loaded";
}

TEST_F(PlayMenuTest, ANewGameOverAnAutosaveAsksFirstThenTheDifficultyStartsTheFirstLevel)
{
    start();
    // The filled slot is what makes New game ask; the test of Back clicks the same button without
    // it and goes straight to the difficulty.
    host.saves().setSlotBytes(host.platform().getCurrentUser(), Zendel::kSaveSlotAutosave, {1, 2, 3});
    go(puiStateOutgameMenuPlay::kId);
    ASSERT_TRUE(host.gui().click("but_new"));
    frames(6);
    EXPECT_EQ(boxText(), "Starting a new game will overwrite your autosave. Continue?");
    ASSERT_TRUE(host.gui().click("but_message_box_button_cancel"));
    frames(8);
    EXPECT_EQ(current(), puiStateOutgameMenuPlay::kId) << "cancel keeps the play menu";
    ASSERT_TRUE(host.gui().click("but_new"));
    frames(6);
    ASSERT_TRUE(host.gui().click("but_message_box_button_ok"));
    frames(10);
    EXPECT_EQ(current(), puiStateNewGameDifficulty::kId);
    EXPECT_EQ(host.gui().topScene(), "gui_outgame_newgamediff.gui");
    auto* difficulty = screen<puiStateNewGameDifficulty>();
    EXPECT_EQ(difficulty->getFocus().focusedId(), 0) << "easy first";
    // Each command is given to a single frame: 55 moves the focus from easy (0) to medium (1), and
    // 52 accepts it.
    frames(1, 55); // focus down: medium
    frames(1, 52);
    frames(2);
    EXPECT_EQ(pgmGameSettingsManager::getInstance()->getSettings().gameOptions[pgmGameOptionDifficulty], 1);
    EXPECT_EQ(newGameAsked(), "lvl00_csintro.zle -");
    EXPECT_TRUE(top->isLoadingScreenShown());
}

TEST_F(PlayMenuTest, BackLeadsFromTheDifficultyToThePlayMenuAndFromThereToTheMainMenu)
{
    start();
    go(puiStateOutgameMenuPlay::kId);
    ASSERT_TRUE(host.gui().click("but_new"));
    frames(10);
    EXPECT_EQ(current(), puiStateNewGameDifficulty::kId) << "no autosave: no question";
    frames(1, 53);
    frames(10);
    EXPECT_EQ(current(), puiStateOutgameMenuPlay::kId);
    frames(1, 111);
    frames(10);
    EXPECT_EQ(current(), 12);
    EXPECT_TRUE(newGameAsked().empty());
}

TEST_F(PlayMenuTest, WithoutEasyTheDifficultyMenuOpensOnMedium)
{
    // The game mode is set before the interface starts. Mode 4 leaves easy in the list but
    // disabled, so the opening focus falls on the next item.
    host.setGameMode(4);
    start();
    go(puiStateNewGameDifficulty::kId);
    auto* difficulty = screen<puiStateNewGameDifficulty>();
    EXPECT_EQ(difficulty->getFocus().focusedId(), 1);
    EXPECT_FALSE(difficulty->getFocus().getItem(0).isEnabled());
}

TEST_F(PlayMenuTest, TheLevelChoiceListsItsLevelsWrapsAndStartsTheChosenOne)
{
    ASSERT_NO_FATAL_FAILURE(levels(3));
    start();
    auto* choice = screen<puiStateLevelChoice>();
    ASSERT_EQ(choice->getLevelCount(), 3);
    guiMessagesPool::getInstance()->postMessage(puiStateTop::kId, 3, puiStateLevelChoice::kId, 0, 0);
    frames(3);
    ASSERT_TRUE(choice->isMain());
    // Labels count from 1 and levels from 0, so lab_choice_2 shows Level 1, and three levels leave
    // no fourth label.
    EXPECT_EQ(ZendelTest::narrowText(host.gui().getText(host.gui().findShown("lab_choice_2"))), "Level 1");
    EXPECT_EQ(host.gui().findShown("lab_choice_4"), 0u);
    EXPECT_EQ(host.gui().visual(host.gui().findShown("lab_choice_1")), "XuiLabel_normal_left_top_enable_focus");
    frames(1, 54); // up from the first: the last
    EXPECT_EQ(choice->getCurrent(), 2);
    frames(1, 55); // down from the last: the first
    frames(1, 55);
    // The index went 0, 2, 0, 1, so the second entry is chosen and the request names level1.zle;
    // the first label has lost its focus visual.
    EXPECT_EQ(choice->getCurrent(), 1);
    EXPECT_EQ(host.gui().visual(host.gui().findShown("lab_choice_1")), "XuiLabel");
    frames(1, 52);
    frames(2);
    EXPECT_FALSE(choice->isOpen());
    EXPECT_EQ(newGameAsked(), "level1.zle start1");
}

TEST_F(PlayMenuTest, ASingleLevelIsChosenAtOnceAndAtMost35AreListed)
{
    ASSERT_NO_FATAL_FAILURE(levels(1));
    start();
    // No command follows: with one entry the screen makes the choice itself and closes.
    guiMessagesPool::getInstance()->postMessage(puiStateTop::kId, 3, puiStateLevelChoice::kId, 0, 0);
    frames(6);
    EXPECT_FALSE(screen<puiStateLevelChoice>()->isOpen());
    EXPECT_EQ(newGameAsked(), "level0.zle start0");
    // A second interface is built within the test. The first one goes before its library is
    // unloaded and replaced, and top is fetched again because the old pointer belongs to the
    // destroyed interface.
    destroyInterface();
    libraries->unloadAll();
    ASSERT_NO_FATAL_FAILURE(levels(36));
    createInterface();
    top = puiStateTop::getInstance();
    ASSERT_NO_FATAL_FAILURE(openInterface());
    // One level more than the limit shows the cut: 36 in the library, 35 in the list.
    EXPECT_EQ(screen<puiStateLevelChoice>()->getLevelCount(), 35);
}

TEST_F(PlayMenuTest, TheOptionsHubListsWhatThePlatformAndGameAllowAndBackFollowsTheGame)
{
    struct Case
    {
        int32_t platform;
        int32_t device;
        std::vector<std::string> buttons;
    };
    // The expected texts are compared in order. The second case lacks the Back button as well as
    // Graphics, so a click on Back could not serve both cases.
    const Case cases[] = {
        {0, 0, {"Controls", "Gameplay", "Audio", "Graphics", "Brightness", "Credits", "Back"}},
        {1, 1, {"Controls", "Gameplay", "Audio", "Brightness", "Credits"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.platform);
        start(c.platform, c.device);
        if (!top->findDirectChildById(99))
            top->addChild(CommonCore::create<ZendelTest::InstantScreen>("Test\\probe", 1, 99, "PauseMenuProbe"));
        go(puiStateOutgameMenuHelpOptions::kId);
        std::vector<std::string> shown;
        for (int i = 0; i < 8; ++i)
            if (Zendel::zdiGuiHandle button = host.gui().findShown("but_button" + std::to_string(i));
                button && host.gui().isVisible(button))
                shown.push_back(ZendelTest::narrowText(host.gui().getText(button)));
        EXPECT_EQ(shown, c.buttons);
        // Back, by the back command on every device.
        top->setInGameMenu(c.platform == 1);
        frames(1, 53);
        frames(10);
        // In a game back leads to screen 99, otherwise to the main menu, 12; the platform serves
        // here just to tell the two cases apart.
        EXPECT_EQ(current(), c.platform == 1 ? 99 : 12);
        EXPECT_EQ(screen<puiStateOutgameMenuHelpOptions>()->getFocus().getFocusIndex(), 0);
        destroyInterface();
        pmaSessionManager::destroyInstance();
        pgmGameSettingsManager::destroyInstance();
    }
}
} // namespace
