// The main menu on its sample scene "gui_outgame_main.gui", reached from the
// start screen as a player reaches it: the entries of each platform, every
// entry chosen by the menu commands and by a click (the sub-menus are
// stand-in screens under their ids), the exit question answered both ways,
// the platform's listener, the cursor request and a scene that is refused.
#include "PlayGUI/GuiFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameGUI/guiChildStateQueue.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGUI/puiGuiManager.h"
#include "Play/PlayGUI/puiState.h"
#include "Play/PlayGUI/puiStateOutgameMenuMain.h"
#include "Play/PlayGUI/puiStateTop.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
class MainMenuTest : public ZendelTest::GuiTest
{
protected:
    // The interface on a platform, frames run until the start screen has led
    // to the main menu.
    void start(int32_t platform)
    {
        host.gui().setFolder(ZENDEL_GUI_SOURCES);
        // Consoles wait for a press on the start screen unless its scene has
        // no prompt: then the first controller is taken at once.
        if (platform != 0)
            host.gui().addSceneText("gui_outgame_start.gui",
                                    "{\"controls\": [{\"name\": \"scn_outgame_menu_start\", \"kind\": \"scene\"},"
                                    " {\"name\": \"grp_outgame_menu_start_press_plat\", \"kind\": \"group\"}]}");
        host.gui().setPlatform(platform);
        host.gui().setInputDevice(platform == 0 ? 0 : 1);
        std::string why;
        ASSERT_TRUE(host.localization().loadFile(std::string(ZENDEL_TEXT_SOURCES) + "/english.json", why)) << why;
        createInterface();
        top = puiStateTop::getInstance();
        ASSERT_NE(top, nullptr);
        for (int32_t id : {13, 15, 23, 26})
            top->addChild(CommonCore::create<ZendelTest::InstantScreen>("Test\\probe", 1, id, "SubMenuProbe"));
        ASSERT_NO_FATAL_FAILURE(openInterface());
        frames(12);
        menu = static_cast<puiStateOutgameMenuMain*>(top->findDirectChildById(puiStateOutgameMenuMain::kId));
        ASSERT_NE(menu, nullptr);
    }
    int32_t current() const
    {
        const guiState* screen = top->getScreenQueue().current();
        return screen ? screen->getId() : 0;
    }
    // The texts of the menu's buttons shown, in order.
    std::vector<std::string> entries()
    {
        std::vector<std::string> texts;
        for (int i = 0; i < 8; ++i)
        {
            const Zendel::zdiGuiHandle button = host.gui().findShown("but_button" + std::to_string(i));
            if (button)
                texts.push_back(ZendelTest::narrowText(host.gui().getText(button)));
        }
        return texts;
    }
    // Back to the main menu as a sub-menu leaves for it.
    void backToMenu()
    {
        guiMessagesPool::getInstance()->postMessage(puiStateTop::kId, 9, puiStateOutgameMenuMain::kId, 0, 0);
        frames(8);
        ASSERT_TRUE(menu->isMain());
    }
    // The menu of a platform, reached from the start screen, with its music
    // and presence.
    void expectMenuOf(int32_t platform, const std::vector<std::string>& expected)
    {
        start(platform);
        EXPECT_TRUE(menu->isMain());
        EXPECT_EQ(current(), puiStateOutgameMenuMain::kId);
        EXPECT_EQ(host.gui().topScene(), "gui_outgame_main.gui");
        EXPECT_EQ(entries(), expected);
        EXPECT_EQ(ZendelTest::narrowText(host.gui().getText(host.gui().findShown("ctl_background"))), "Main menu");
        EXPECT_EQ(host.sound().currentMusic(), "music_main_menu");
        EXPECT_EQ(host.platform().presence(host.platform().getCurrentUser()), "in_menus");
        EXPECT_EQ(menu->getFocus().getFocusIndex(), 0) << "the first entry has the focus";
        EXPECT_TRUE(host.gui().refusals().empty());
    }
    puiStateTop* top = nullptr;
    puiStateOutgameMenuMain* menu = nullptr;
};

TEST_F(MainMenuTest, ThePcMenuListsPlayManualOptionsAndExit)
{
    expectMenuOf(0, {"Play", "Manual", "Options", "Exit game"});
}

TEST_F(MainMenuTest, ThePs3MenuHasNoExit) { expectMenuOf(1, {"Play", "Manual", "Options"}); }

TEST_F(MainMenuTest, TheX360MenuAddsLeaderboardsAndAchievements)
{
    expectMenuOf(2, {"Play", "Leaderboards", "Achievements", "Manual", "Options", "Exit game"});
}

TEST_F(MainMenuTest, EveryEntryLeadsOnByCommandAndByClick)
{
    start(2);
    struct Case
    {
        int32_t entry; // its place in the X360 row
        int32_t screen;
    };
    const Case cases[] = {{0, 13}, {1, 26}, {3, 23}, {4, 15}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        for (int i = 0; i < c.entry; ++i)
            frames(1, 55); // focus down
        EXPECT_EQ(menu->getFocus().getFocusIndex(), c.entry);
        frames(1, 52);
        frames(8);
        EXPECT_EQ(current(), c.screen);
        EXPECT_FALSE(menu->isOpen());
        backToMenu();
        EXPECT_EQ(menu->getFocus().getFocusIndex(), 0) << "each opening starts on the first entry";
        ASSERT_TRUE(host.gui().click("but_button" + std::to_string(c.entry)));
        frames(8);
        EXPECT_EQ(current(), c.screen);
        backToMenu();
    }
    // The achievements are the platform's own list: the menu stays.
    ASSERT_TRUE(host.gui().click("but_button2"));
    frames(3);
    EXPECT_EQ(host.achievements().shownFor(), std::vector<Zendel::zdiUserId>{host.platform().getCurrentUser()});
    EXPECT_TRUE(menu->isMain());
}

TEST_F(MainMenuTest, LeavingTheGameIsAskedAndOnlyYesQuits)
{
    start(0);
    // Up from the first entry wraps to the last: the exit.
    frames(1, 54);
    EXPECT_EQ(menu->getFocus().focusedId(), puiStateOutgameMenuMain::kEntryExit);
    frames(1, 52);
    frames(2);
    ASSERT_TRUE(top->isMessageBoxOpen());
    frames(1, 53); // no
    frames(5);
    EXPECT_FALSE(top->isMessageBoxOpen());
    EXPECT_EQ(host.quitRequests(), 0);
    EXPECT_TRUE(menu->isMain());
    EXPECT_EQ(entries().size(), 4u);
    // Clicked this time, answered yes.
    ASSERT_TRUE(host.gui().click("but_button3"));
    frames(2);
    ASSERT_TRUE(top->isMessageBoxOpen());
    ASSERT_TRUE(host.gui().click("but_message_box_button_yes"));
    frames(5);
    EXPECT_EQ(host.quitRequests(), 1);
}

TEST_F(MainMenuTest, CancelLeavesTheMenuAsItIs)
{
    start(0);
    frames(1, 55);
    frames(1, 53);
    frames(1, 111);
    frames(3);
    EXPECT_TRUE(menu->isMain());
    EXPECT_EQ(current(), puiStateOutgameMenuMain::kId);
    EXPECT_EQ(menu->getFocus().getFocusIndex(), 1);
    EXPECT_FALSE(top->isMessageBoxOpen());
}

TEST_F(MainMenuTest, ThePlatformListenerRebuildsTheEntriesOnlyWhileOpen)
{
    start(0);
    EXPECT_EQ(host.platform().listenerCount(), 1u);
    frames(1, 55);
    host.gui().setPlatform(1);
    host.platform().notifyListeners();
    frames(1);
    EXPECT_EQ(entries(), (std::vector<std::string>{"Play", "Manual", "Options"}));
    EXPECT_EQ(menu->getFocus().getItemCount(), 3);
    host.gui().setPlatform(0);
    frames(1, 52); // the focused entry was rebuilt; validate still leads on
    frames(8);
    EXPECT_FALSE(menu->isOpen());
    EXPECT_EQ(host.platform().listenerCount(), 0u) << "removed when the menu closed";
    host.platform().notifyListeners();
    EXPECT_FALSE(menu->isOpen());
}

TEST_F(MainMenuTest, ReopeningTheMenuAddsNoSecondCursorRequest)
{
    start(0);
    const int32_t count = top->getMenuPauseCount();
    EXPECT_GT(count, 0);
    // A sub-menu gives back every pause: the next opening asks for the cursor once.
    guiMessagesPool::getInstance()->postMessage(puiStateTop::kId, 9, 13, 0, 0);
    frames(8);
    while (top->getMenuPauseCount() > 0)
        top->requestMenuPause(false, true, 0);
    backToMenu();
    EXPECT_EQ(top->getMenuPauseCount(), 1);
    guiMessagesPool::getInstance()->postMessage(puiStateTop::kId, 9, 13, 0, 0);
    frames(8);
    backToMenu();
    EXPECT_EQ(top->getMenuPauseCount(), 1);
}

TEST_F(MainMenuTest, TheOutgameBackgroundLoopsBelowTheMenusWithoutTakingThePointer)
{
    start(0);
    guiState* background = top->findDirectChildById(25);
    ASSERT_NE(background, nullptr);
    EXPECT_STREQ(background->getName(), "puiStateOutgameMenuBackground");
    EXPECT_TRUE(top->isMenuBackgroundOpen(1)) << "opened by the start screen";
    const std::string dump = host.gui().dump();
    const size_t below = dump.find("gui_outgame_menu_background.gui");
    ASSERT_NE(below, std::string::npos);
    EXPECT_LT(below, dump.find("gui_outgame_main.gui")) << dump;
    EXPECT_EQ(host.gui().topScene(), "gui_outgame_main.gui");
    const Zendel::zdiGuiHandle scene = background->getScene();
    int32_t first = 0;
    int32_t second = 0;
    ASSERT_TRUE(host.gui().displayFlag(host.gui().findControlDeep("scn_main", scene), 0x800, first, second));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(host.gui().sceneFlags(scene) & 0x400u, 0u);
    frames(60); // longer than the loop
    EXPECT_TRUE(host.gui().isAnimationPlaying(scene));
    // The menu switching to a sub-menu keeps it; the top state closing it hides it.
    host.clearPostedEvents();
    top->setMenuBackground(0);
    frames(2);
    EXPECT_TRUE(top->isBackgroundClosed(1));
    EXPECT_EQ(host.gui().dump().find("gui_outgame_menu_background.gui"), std::string::npos);
    bool navigatedFrom = false;
    for (const auto& event : host.postedEvents())
        navigatedFrom = navigatedFrom ||
                        (event.code == 48 && event.param0 &&
                         std::string(reinterpret_cast<const char*>(event.param0)) == "puiStateOutgameMenuBackground");
    EXPECT_TRUE(navigatedFrom);
    // A start screen shown again brings it back.
    guiMessagesPool::getInstance()->postMessage(puiStateTop::kId, 9, 11, 0, 0);
    frames(8);
    EXPECT_TRUE(top->isMenuBackgroundOpen(1));
}

TEST_F(MainMenuTest, ARefusedSceneLeavesTheMenuWithoutEntries)
{
    host.gui().addSceneText("gui_outgame_main.gui", "{\"controls\": [{\"name\": \"x\", \"kind\": \"wheel\"}]}");
    start(0);
    ASSERT_FALSE(host.gui().refusals().empty());
    EXPECT_NE(host.gui().refusals().front().find("gui_outgame_main.gui"), std::string::npos);
    EXPECT_EQ(menu->getFocus().getItemCount(), 0);
    frames(1, 52);
    frames(1, 55);
    frames(3);
    EXPECT_EQ(host.quitRequests(), 0);
    EXPECT_EQ(current(), puiStateOutgameMenuMain::kId);
}
} // namespace
