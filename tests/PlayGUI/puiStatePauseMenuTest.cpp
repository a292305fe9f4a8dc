// The pause menu on its sample scene over a level with a game state: every
// pause channel taken at opening (the top state's menu pause, the host's
// menu-active flag, the game type MENU, the "pause" mixer state, the
// presence) and given back on resume, the entries of each platform, the
// save entry following whether the game may be saved, and the confirmed
// return to the main menu and exit.
#include "PlayGUI/GuiFixture.h"
#include "support/BoundObjectTeardown.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGUI/puiStatePauseMenu.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"
#include "Play/PlayMain/pmaGameStateManager.h"
#include "Play/PlayMain/pmaMixerSnapshotManager.h"
#include "Play/PlayMain/pmaMusicManager.h"
#include "Play/PlayMain/pmaSessionManager.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
class PauseMenuTest : public ZendelTest::GuiTest
{
protected:
    // The interface over a level world with a game state exploring.
    void start(int32_t platform = 0)
    {
        ASSERT_NO_FATAL_FAILURE(loadInterfaceData());
        host.gui().setPlatform(platform);
        ASSERT_TRUE(gcoGameObjectDefinition::assignKindKeys());
        ASSERT_TRUE(gcoGameObjectDefinition::buildLevelObjectClassTable());
        table = gcoGameObjectDefinition::createInstanceListTable();
        ASSERT_NE(table, nullptr);
        world = &host.scene().createWorld("castle");
        world->setFileName("levels\\castle.zle");
        world->setInstanceListTable(table);
        host.scene().setCurrentWorld(world);
        host.scene().setDestroyHook([](ZendelHost::EngineObject& object)
                                    { ZendelTest::releaseAndFree(object.getGameObject()); });
        ZendelHost::EngineObject& object = host.scene().createObject(*world, pgmGAcGameState::kObjectName);
        gameState = static_cast<pgmGAcGameState*>(
            gcoGameObjectDefinition::createByNameWithArg("GameState", object.getHandle()));
        ASSERT_NE(gameState, nullptr);
        gameState->setGameType(1);
        pmaMixerSnapshotManager::setInstance(pmaMixerSnapshotManager::create());
        pmaMusicManager::setInstance(pmaMusicManager::create());
        pmaGameStateManager::setInstance(pmaGameStateManager::create());
        pgmGameSettingsManager::setInstance(pgmGameSettingsManager::create());
        pmaSessionManager::setInstance(pmaSessionManager::create());
        createInterface();
        top = puiStateTop::getInstance();
        top->addChild(CommonCore::create<ZendelTest::InstantScreen>("Test\\probe", 1, 36, "InGameRootProbe"));
        ASSERT_NO_FATAL_FAILURE(openInterface());
        frames(12);
        menu = gcoInstanceAs<puiStatePauseMenu>(top->findDirectChildById(puiStatePauseMenu::kId));
        ASSERT_NE(menu, nullptr);
        // In play: no front-end screen, the game's own menu pause only.
        top->getScreenQueue().clear(true);
        while (top->getMenuPauseCount() > 0)
            top->requestMenuPause(false, true, 0);
        frames(10);
    }
    void TearDown() override
    {
        // The game's own order: the managers go before the interface.
        pmaSessionManager::destroyInstance();
        destroyInterface();
        pgmGameSettingsManager::destroyInstance();
        pmaGameStateManager::destroyInstance();
        pmaMusicManager::destroyInstance();
        pmaMixerSnapshotManager::destroyInstance();
        if (world)
        {
            std::vector<Zendel::zdiEngineId> ids(world->objects().begin(), world->objects().end());
            for (Zendel::zdiEngineId id : ids)
                if (host.scene().object(id))
                    host.scene().destroyObject(id);
            host.scene().setDestroyHook(nullptr);
            gcoGameObjectDefinition::destroyInstanceListTable(table);
            gcoGameObjectDefinition::freeLevelObjectClassTable();
        }
        ZendelTest::GuiTest::TearDown();
    }
    // Frames with the game-state manager's pass, as the game runs it.
    void play(int count, int32_t command = 0)
    {
        for (int i = 0; i < count; ++i)
        {
            frames(1, i == 0 ? command : 0);
            pmaGameStateManager::getInstance()->update(world);
        }
    }
    void openPause()
    {
        guiMessagesPool::getInstance()->postMessage(puiStateTop::kId, 9, puiStatePauseMenu::kId, 0, 0);
        play(10);
    }
    std::vector<std::string> entries()
    {
        std::vector<std::string> texts;
        for (int i = 0; i < 9; ++i)
            if (Zendel::zdiGuiHandle button = host.gui().findShown("but_button" + std::to_string(i));
                button && host.gui().isVisible(button))
                texts.push_back(ZendelTest::narrowText(host.gui().getText(button)));
        return texts;
    }
    std::string boxText()
    {
        const Zendel::zdiGuiHandle text = host.gui().findShown("lab_message_box_text");
        return text && host.gui().isVisible(text) ? ZendelTest::narrowText(host.gui().getText(text)) : "<hidden>";
    }
    void expectEntries(int32_t platform, const std::vector<std::string>& expected)
    {
        ASSERT_NO_FATAL_FAILURE(start(platform));
        openPause();
        EXPECT_EQ(entries(), expected);
        // The save entry follows whether the game may be saved now.
        EXPECT_EQ(menu->getFocus().getItem(1).isEnabled(), gameState->canSave());
        EXPECT_EQ(menu->isSaveAllowed(), gameState->canSave());
    }
    ZendelHost::World* world = nullptr;
    ZendelGame::gcoInstanceBucket* table = nullptr;
    pgmGAcGameState* gameState = nullptr;
    puiStateTop* top = nullptr;
    puiStatePauseMenu* menu = nullptr;
};

TEST_F(PauseMenuTest, PausingTakesEveryChannelAndResumingGivesEachBack)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const Zendel::zdiUserId user = host.platform().getCurrentUser();
    openPause();
    ASSERT_TRUE(menu->isMain());
    EXPECT_EQ(host.gui().topScene(), "gui_pause_menu.gui");
    EXPECT_EQ(top->getMenuPauseCount(), 1);
    EXPECT_TRUE(host.menuActive());
    EXPECT_EQ(gameState->getGameType(), 5);
    EXPECT_EQ(menu->getSavedGameType(), 1);
    EXPECT_STREQ(pmaMixerSnapshotManager::getInstance()->getCurrentSnapshot(), "pause");
    EXPECT_EQ(host.platform().presence(user), "in_menus");
    EXPECT_TRUE(top->isInGameMenu());

    play(1, 53); // back: resume
    play(10);
    EXPECT_FALSE(menu->isOpen());
    EXPECT_EQ(top->getMenuPauseCount(), 0);
    EXPECT_FALSE(host.menuActive());
    EXPECT_EQ(gameState->getGameType(), 1);
    EXPECT_EQ(pmaMixerSnapshotManager::getInstance()->getState(pmaMixerSnapshotManager::kMenu).active, 0);
    EXPECT_EQ(host.platform().presence(user), "castle");
    EXPECT_FALSE(top->isInGameMenu());

    // Opened again through CLOSE_PAUSE_MENU: the same channels, the same way back.
    openPause();
    EXPECT_EQ(top->getMenuPauseCount(), 1);
    play(1, 79);
    play(10);
    EXPECT_EQ(top->getMenuPauseCount(), 0);
    EXPECT_EQ(gameState->getGameType(), 1);
}

TEST_F(PauseMenuTest, ThePcListsExitAndTheSaveEntryFollowsTheGame)
{
    expectEntries(0, {"Resume", "Save", "Load", "Manual", "Options", "Back to the main menu", "Exit game"});
}

TEST_F(PauseMenuTest, ThePs3HasNoExit)
{
    expectEntries(1, {"Resume", "Save", "Load", "Manual", "Options", "Back to the main menu"});
}

TEST_F(PauseMenuTest, TheX360AddsLeaderboardsAndAchievements)
{
    expectEntries(
        2, {"Resume", "Save", "Load", "Manual", "Options", "Leaderboards", "Achievements", "Back to the main menu"});
}

TEST_F(PauseMenuTest, ReturningToTheMainMenuAndQuittingAreConfirmedFirst)
{
    ASSERT_NO_FATAL_FAILURE(start());
    openPause();
    // Exit: No leaves the menu open and usable.
    ASSERT_TRUE(host.gui().click("but_button6"));
    play(6);
    EXPECT_EQ(boxText(), "Do you really want to quit the game?");
    ASSERT_TRUE(host.gui().click("but_message_box_button_no"));
    play(6);
    EXPECT_EQ(menu->getPendingConfirm(), 0);
    EXPECT_EQ(host.quitRequests(), 0);
    EXPECT_TRUE(menu->isMain());

    // Back to the main menu: Yes ends the game behind the loading screen.
    ASSERT_TRUE(host.gui().click("but_button5"));
    play(6);
    EXPECT_EQ(boxText(), "Return to the main menu? Progress since your last save will be lost.");
    ASSERT_TRUE(host.gui().click("but_message_box_button_yes"));
    play(10);
    EXPECT_FALSE(menu->isOpen());
    EXPECT_TRUE(top->isLoadingScreenShown());
    EXPECT_FALSE(host.menuActive());
    EXPECT_EQ(gameState->getGameType(), 1) << "the game type asked back";
    EXPECT_FALSE(pmaSessionManager::getInstance()->getLevelStack().isEmpty()) << "the end of the game is asked for";
}
} // namespace
