// The loading screen on its sample scene, opened and closed by the top state
// as the session manager does: the level's picture (or the default one), its
// title, the hints and how long each stays, the console autosave warning of
// the first loading screen only, the mixer state and the automatic close of
// a return to the main menu with the message it posts.
#include "PlayGUI/GuiFixture.h"

#include "Game/GameGUI/guiMessage.h"
#include "Play/PlayGUI/puiStateLoadingScreen.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayMain/pmaMixerSnapshotManager.h"
#include "Play/PlayMain/pmaMusicManager.h"

#include <string>

using namespace ZendelGame;

namespace
{
class LoadingScreenTest : public ZendelTest::GuiTest
{
protected:
    void start(int32_t platform = 0)
    {
        ASSERT_NO_FATAL_FAILURE(loadInterfaceData());
        host.gui().setPlatform(platform);
        pmaMixerSnapshotManager::setInstance(pmaMixerSnapshotManager::create());
        pmaMusicManager::setInstance(pmaMusicManager::create());
        createInterface();
        ASSERT_NO_FATAL_FAILURE(openInterface());
        frames(12);
        top = puiStateTop::getInstance();
        screen = gcoInstanceAs<puiStateLoadingScreen>(top->findDirectChildById(puiStateLoadingScreen::kId));
        ASSERT_NE(screen, nullptr);
        puiStateLoadingScreen::setAutosaveWarningPending(true);
    }
    void TearDown() override
    {
        destroyInterface();
        pmaMusicManager::destroyInstance();
        pmaMixerSnapshotManager::destroyInstance();
        ZendelTest::GuiTest::TearDown();
    }
    std::string shown(const char* name)
    {
        const Zendel::zdiGuiHandle control = host.gui().findShown(name);
        return control && host.gui().isVisible(control) ? ZendelTest::narrowText(host.gui().getText(control))
                                                        : "<hidden>";
    }
    puiStateTop* top = nullptr;
    puiStateLoadingScreen* screen = nullptr;
};

TEST_F(LoadingScreenTest, ShowsTheLevelsPictureAndTitleUntilTheTopStateHidesIt)
{
    host.resources().addFile("img_load_sample.pgz");
    host.resources().addFile("img_load_screen_default.pgz");
    start();
    top->showLoadingScreen(true, "sample.zle");
    EXPECT_EQ(host.gui().loadingScreenActive(), 1);
    EXPECT_TRUE(screen->isOpening());
    frames(5);
    ASSERT_TRUE(screen->isMain()) << "open after its shortest time";
    EXPECT_STREQ(screen->getLevelName(), "sample");
    EXPECT_EQ(host.gui().topScene(), "gui_loading_screen.gui");
    EXPECT_EQ(shown("lab_loading_title"), "The Valley Camp");
    EXPECT_EQ(std::string(pmaMixerSnapshotManager::getInstance()->getCurrentSnapshot()), "loading");
    frames(10);
    EXPECT_EQ(screen->getArtworkStep(), 4) << "one picture per opening";
    EXPECT_NE(host.gui().dump().find("image resource"), std::string::npos) << host.gui().dump();
    const auto& loads = host.resources().loads();
    bool levelPicture = false;
    for (const auto& load : loads)
        levelPicture = levelPicture || load.second == "img_load_sample.pgz";
    EXPECT_TRUE(levelPicture);

    top->showLoadingScreen(false, nullptr);
    EXPECT_EQ(host.gui().loadingScreenActive(), 0);
    frames(10);
    EXPECT_FALSE(screen->isOpen());
    EXPECT_STREQ(screen->getLevelName(), "");
    EXPECT_EQ(pmaMixerSnapshotManager::getInstance()->getState(pmaMixerSnapshotManager::kMenu).active, 0);
}

TEST_F(LoadingScreenTest, FallsBackToTheDefaultPictureOrNoneAndWithoutALevelShowsNoTitle)
{
    struct Case
    {
        bool defaultExists;
        const char* level;
        bool pictures;
    };
    const Case cases[] = {{false, "castle.zle", false}, {true, "castle.zle", true}, {true, nullptr, true}};
    start();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.level ? c.level : "no level");
        if (c.defaultExists)
            host.resources().addFile("img_load_screen_default.pgz");
        top->showLoadingScreen(true, c.level);
        frames(15);
        ASSERT_TRUE(screen->isMain());
        EXPECT_EQ(screen->areArtworksEnabled(), c.pictures);
        EXPECT_EQ(screen->getArtworkStep(), c.pictures ? 4 : 1) << "no picture: the steps stop at once";
        EXPECT_EQ(shown("lab_loading_title"), c.level ? "LOC MISS : MAP_CASTLE" : "<hidden>");
        top->showLoadingScreen(false, nullptr);
        frames(10);
        ASSERT_FALSE(screen->isOpen());
    }
}

TEST_F(LoadingScreenTest, HintsStayByTheirLength)
{
    start();
    struct Case
    {
        size_t characters;
        float seconds;
    };
    const Case cases[] = {{40, 7.0f}, {190, 10.0f}, {400, 13.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.characters);
        host.localization().removeText("#GUI_OUTGAME_HINT1_DESC");
        host.localization().removeText("#GUI_OUTGAME_HINT2_DESC");
        host.localization().setText("#GUI_OUTGAME_HINT0_DESC", std::string(c.characters, 'h'));
        top->showLoadingScreen(true, nullptr);
        frames(5);
        EXPECT_EQ(screen->getHintCount(), 1);
        // With one hint every draw repeats it.
        for (int32_t i = 0; i < puiStateLoadingScreen::kChosenHintCount; ++i)
            EXPECT_STREQ(screen->getChosenHint(i), "#GUI_OUTGAME_HINT0_DESC");
        // Without the warning the first hint comes as the screen opens.
        EXPECT_EQ(shown("lab_loading_hint_desc"), std::string(c.characters, 'h'));
        EXPECT_GT(screen->getHintTime(), c.seconds - 0.6f);
        EXPECT_LE(screen->getHintTime(), c.seconds);
        top->showLoadingScreen(false, nullptr);
        frames(10);
    }
}

TEST_F(LoadingScreenTest, TheConsoleAutosaveWarningShowsAtTheFirstLoadingScreenOnly)
{
    start(1);
    top->showLoadingScreen(true, nullptr);
    frames(5);
    EXPECT_TRUE(screen->isWarningShown());
    EXPECT_EQ(shown("sce_loading_hint"), "<hidden>") << "the hints wait for the warning to go";
    EXPECT_EQ(shown("lab_autosave_warning_desc"),
              "This game saves automatically. Do not turn off the PlayStation 3 while the saving icon is shown.");
    frames(80);
    EXPECT_FALSE(screen->isWarningShown()) << "hidden after 8 s";
    EXPECT_TRUE(screen->isHintShown());
    EXPECT_NE(shown("lab_loading_hint_desc"), "<hidden>");
    top->showLoadingScreen(false, nullptr);
    frames(10);
    top->showLoadingScreen(true, nullptr);
    frames(3);
    EXPECT_FALSE(screen->isWarningShown());
    EXPECT_TRUE(screen->isHintShown());
}

TEST_F(LoadingScreenTest, ThePcNeverShowsTheWarning)
{
    start(0);
    top->showLoadingScreen(true, nullptr);
    frames(3);
    EXPECT_FALSE(screen->isWarningShown());
}

TEST_F(LoadingScreenTest, AnAutomaticCloseWaitsForTheEndOfTheGameThenPostsItsMessage)
{
    start();
    top->showLoadingScreen(true, nullptr);
    screen->setAutoClose(true);
    screen->setCloseMessage(guiMessage(9, puiStateTop::kId, 1, 12, 0));
    screen->setCloseMessage(guiMessage(9, puiStateTop::kId, 1, 13, 0)); // the first one is kept
    screen->setBackgroundToLoad(puiStateTop::kOutgameBackgroundId);
    frames(30);
    EXPECT_TRUE(screen->isMain()) << "waits for the end of the game";
    *screen->getEndDoneFlag() = true;
    frames(10);
    EXPECT_FALSE(screen->isOpen());
    EXPECT_FALSE(screen->isAutoClose()) << "reset once closed";
    const guiState* current = top->getScreenQueue().current();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->getId(), 12) << "the main menu asked for by the close message";
}

// The game's end (the credits' close, the script command) leaves for the
// main menu as the pause menu's return does: the loading screen waits for
// the end of the game, then closes and opens the main menu. Left without
// its close message it would stand for good.
TEST_F(LoadingScreenTest, TheEndOfTheGameLeadsToTheMainMenuOnceTheGameHasEnded)
{
    start();
    ZendelHost::World& world = host.scene().createWorld("ended");
    host.scene().setCurrentWorld(&world);
    top->endGame();
    frames(30);
    EXPECT_TRUE(screen->isMain()) << "waits for the end of the game";
    // The session manager's end of the game: the flag set, the world gone.
    *screen->getEndDoneFlag() = true;
    host.scene().setCurrentWorld(nullptr);
    host.scene().destroyWorld(world);
    frames(10);
    EXPECT_FALSE(screen->isOpen());
    const guiState* current = top->getScreenQueue().current();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->getId(), 12) << "the main menu";
}
} // namespace
