// The in-game root on the stand-in host: it follows the game type between
// the exploration overlay and the cinematic screen (with a trade announced
// by the cutscene in between), parks the quick infos while a full-screen
// screen is up, turns the book and pause keys into switches, and holds the
// loot received during a cutscene until it may be shown. The trade, the
// loot window and the pause menu are stand-in screens here; the book is the
// game's own.
#include "PlayGUI/InGameFixture.h"

#include "Common/CommonCore/zdLibTypes.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayGUI/puiStateInGame.h"
#include "Play/PlayGUI/puiStateInGameBookMenus.h"
#include "Play/PlayGUI/puiStateQuickInfos.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGUI/puiStateInGameTrade.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchTrade.h"

using namespace ZendelGame;

namespace
{
class InGameRootTest : public ZendelTest::InGameTest
{
protected:
    void SetUp() override
    {
        InGameTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(startPlay());
    }
    int32_t mainScreen() const
    {
        const guiState* screen = root->getMainQueue().current();
        return screen ? screen->getId() : 0;
    }
    const puiStateQuickInfos* quickInfos() const
    {
        return static_cast<const puiStateQuickInfos*>(root->findDirectChildById(puiStateQuickInfos::kId));
    }
    // The loot window reports each list it is sent in a message box: the
    // boxes open now.
    static int32_t lootBoxes()
    {
        int32_t open = 0;
        for (int32_t id = 5; id <= 8; ++id)
            if (const guiState* box = puiStateTop::getInstance()->findDirectChildById(id); box && box->isOpen())
                ++open;
        return open;
    }
    void closeLootBoxes()
    {
        for (int32_t id = 5; id <= 8; ++id)
            guiMessagesPool::getInstance()->sendMessage(id, 96, 0, 0, 0);
        for (int i = 0; i < 20 && lootBoxes() > 0; ++i)
            frames(1);
        ASSERT_EQ(lootBoxes(), 0);
    }
    // The kinds a stand-in screen was sent, in order.
    std::vector<int32_t> kinds(int32_t id) const
    {
        std::vector<int32_t> out;
        for (const guiMessage& message : probe(id)->received)
            out.push_back(message.kind);
        return out;
    }
};

TEST_F(InGameRootTest, FollowsTheGameTypeAndParksTheQuickInfos)
{
    EXPECT_EQ(mainScreen(), puiStateInGame::kExplore);
    EXPECT_TRUE(isOpen(puiStateQuickInfos::kId));
    EXPECT_FALSE(quickInfos()->isParked());

    switchGameType(pgmGAcGameState::CUTSCENE);
    frames(kOverlayCloseFrames);
    EXPECT_EQ(mainScreen(), puiStateInGame::kCinematic);
    EXPECT_FALSE(isOpen(puiStateInGame::kExplore));
    EXPECT_TRUE(quickInfos()->isParked());
    EXPECT_TRUE(isOpen(puiStateQuickInfos::kId));

    // The cinematic screen plays its closing animation (half a second)
    // before the overlay comes back.
    switchGameType(pgmGAcGameState::EXPLORE);
    frames(3);
    EXPECT_TRUE(isOpen(puiStateInGame::kCinematic));
    frames(6);
    EXPECT_EQ(mainScreen(), puiStateInGame::kExplore);
    EXPECT_FALSE(isOpen(puiStateInGame::kCinematic));
    EXPECT_FALSE(quickInfos()->isParked());
}

TEST_F(InGameRootTest, ATradeAnnouncedByACutsceneOpensWhenItEnds)
{
    switchGameType(pgmGAcGameState::CUTSCENE);
    frames(2);
    pliComAction_LaunchTrade trade{};
    trade.traderName.assign("Mira");
    relay(gcoGameEventKind::GAMEPLAY, gcoGameplayEventCode::TRADE_LAUNCHED, reinterpret_cast<intptr_t>(&trade));
    trade.traderName.release();
    EXPECT_TRUE(root->isTradeRequested());
    // Without a dialogue to follow, nothing waits for the trade's end.
    EXPECT_FALSE(root->isNextDialogPending());

    switchGameType(pgmGAcGameState::EXPLORE);
    frames(3);
    EXPECT_EQ(mainScreen(), puiStateInGame::kTrade);
    EXPECT_FALSE(isOpen(puiStateInGame::kExplore));
    EXPECT_FALSE(root->isTradeRequested());
    // No character of that name trades here: the screen offers no tab.
    const auto* tradeScreen = gcoInstanceAs<puiStateInGameTrade>(root->findDirectChildById(puiStateInGame::kTrade));
    ASSERT_NE(tradeScreen, nullptr);
    EXPECT_EQ(tradeScreen->getTradeFlags(), 0u);
    for (int32_t tab = 0; tab < 2; ++tab)
        EXPECT_FALSE(host.gui().isVisible(tradeScreen->getTab(tab).getHandle())) << tab;

    // Leaving the trade brings the overlay back once the trade has played
    // itself out.
    guiMessagesPool::getInstance()->postMessage(puiStateInGame::kId, puiStateInGame::kTradeLeft, 0, 0, 0);
    for (int i = 0; i < 10 && mainScreen() != puiStateInGame::kExplore; ++i)
        frames(1);
    EXPECT_EQ(mainScreen(), puiStateInGame::kExplore);
}

TEST_F(InGameRootTest, ATradeNamingADialogueWaitsForItOnlyWithBothNames)
{
    struct Case
    {
        const char* character;
        const char* dialog;
        bool pending;
    };
    for (const Case& c : {Case{"Mira", "after_trade", true}, Case{"Mira", "", false}, Case{"", "after_trade", false}})
    {
        pliComAction_LaunchTrade trade{};
        trade.traderName.assign("Mira");
        trade.nextCharName.assign(c.character);
        trade.nextDialogName.assign(c.dialog);
        relay(gcoGameEventKind::GAMEPLAY, gcoGameplayEventCode::TRADE_LAUNCHED, reinterpret_cast<intptr_t>(&trade));
        EXPECT_EQ(root->isNextDialogPending(), c.pending) << c.character << "/" << c.dialog;
        if (c.pending)
        {
            EXPECT_STREQ(root->getNextCharName(), "Mira");
            EXPECT_STREQ(root->getNextDialogName(), "after_trade");
        }
        trade.traderName.release();
        trade.nextCharName.release();
        trade.nextDialogName.release();
    }
}

TEST_F(InGameRootTest, BookKeysOpenTheBookOnTheirTabAndTheBookKeyToggles)
{
    // Map and inventory in one frame: the map tab wins.
    framesHolding(kOverlayCloseFrames, {72, 69});
    EXPECT_EQ(mainScreen(), puiStateInGame::kBook);
    const auto* book = static_cast<const puiStateInGameBookMenus*>(root->findDirectChildById(puiStateInGame::kBook));
    EXPECT_EQ(book->getCurrentTab(), 4);
    EXPECT_TRUE(quickInfos()->isParked());

    frames(kOverlayCloseFrames, 68);
    EXPECT_EQ(mainScreen(), puiStateInGame::kExplore);
    EXPECT_FALSE(isOpen(puiStateInGame::kBook));
    EXPECT_FALSE(quickInfos()->isParked());

    // The pause key asks the top state for the pause menu.
    frames(kOverlayCloseFrames + 1, 78);
    EXPECT_TRUE(isOpen(puiStateInGame::kPauseMenu));
}

TEST_F(InGameRootTest, LootReceivedDuringACutsceneWaitsAndComesInOneMessage)
{
    CommonCore::zdVector<pgmInventoryEntry> first;
    first.resize(2);
    first[0].count = 3;
    first[1].count = 1;
    CommonCore::zdVector<pgmInventoryEntry> second;
    second.resize(1);
    second[0].count = 5;
    auto* pool = guiMessagesPool::getInstance();

    // Shown at once while exploring.
    pool->sendMessage(puiStateInGame::kId, puiStateInGame::kLootReceived, 0, reinterpret_cast<intptr_t>(&first), 0);
    EXPECT_EQ(lootBoxes(), 1);
    ASSERT_NO_FATAL_FAILURE(closeLootBoxes());

    switchGameType(pgmGAcGameState::CUTSCENE);
    frames(2);
    // The loot component hands its list as the second parameter, the
    // reward command as the third: both are kept.
    pool->sendMessage(puiStateInGame::kId, puiStateInGame::kLootReceived, 0, reinterpret_cast<intptr_t>(&first), 0);
    pool->sendMessage(puiStateInGame::kId, puiStateInGame::kLootReceived, 0, 0, reinterpret_cast<intptr_t>(&second));
    frames(1);
    EXPECT_EQ(lootBoxes(), 0);
    EXPECT_EQ(root->getPendingLoot().getCount(), 3);

    switchGameType(pgmGAcGameState::EXPLORE);
    frames(1);
    ASSERT_EQ(lootBoxes(), 1);
    EXPECT_TRUE(root->getPendingLoot().isEmpty());

    // No loot at all while the game is not playing yet.
    ASSERT_NO_FATAL_FAILURE(closeLootBoxes());
    gameState->setGameType(pgmGAcGameState::NOT_INITIALIZED);
    pool->sendMessage(puiStateInGame::kId, puiStateInGame::kLootReceived, 0, reinterpret_cast<intptr_t>(&first), 0);
    EXPECT_EQ(lootBoxes(), 0);
    EXPECT_TRUE(root->getPendingLoot().isEmpty());
}

TEST_F(InGameRootTest, OpeningDuringACutsceneShowsTheCinematicScreen)
{
    // The session ends, and the next one begins inside a cutscene.
    guiMessagesPool::getInstance()->postMessage(puiStateTop::kId, 6, puiStateInGame::kId, 0, 0);
    frames(kOverlayCloseFrames + 1);
    ASSERT_FALSE(root->isOpen());
    gameState->setGameType(pgmGAcGameState::CUTSCENE);
    guiMessagesPool::getInstance()->postMessage(puiStateTop::kId, 9, puiStateInGame::kId, 0, 0);
    frames(3);
    EXPECT_EQ(mainScreen(), puiStateInGame::kCinematic);
    EXPECT_FALSE(isOpen(puiStateInGame::kExplore));
}
} // namespace

namespace
{
TEST_F(InGameRootTest, TheSystemOverlayPausesTheGameUntilTheMenuIsUp)
{
    host.platform().setOverlayActive(true);
    frames(kOverlayCloseFrames + 1);
    EXPECT_TRUE(isOpen(puiStateInGame::kPauseMenu));
    // The pause menu marks the in-game menu: no second request while it is
    // up (resuming from it is the pause menu's own matter).
    EXPECT_TRUE(puiStateTop::getInstance()->isInGameMenu());
}
} // namespace
