// The book in a new game of the sample data: the book keys open it on their
// tab over the in-game menu background, the game is paused in the MENU game
// type while it is open and gets its earlier type back when it closes, the
// switch-player key walks the party, the craft page's lock keeps the cancel
// key from closing it, and the tabs light up for new points and new items.
#include "PlayGUI/FightGuiFixture.h"

#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGUI/puiStateInGame.h"
#include "Play/PlayGUI/puiStateInGameBookMenus.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"

using namespace ZendelGame;

namespace
{
constexpr int32_t kOpenBookInventory = 69;
constexpr int32_t kOpenBookSkills = 70;
constexpr int32_t kOpenBookMap = 72;
constexpr int32_t kOpenBookQuestLog = 76;
constexpr int32_t kMenuCancel = 53;
constexpr int32_t kMenuSwitchPlayer = 80;

class BookMenusTest : public ZendelTest::FightGuiTest
{
protected:
    void SetUp() override
    {
        FightGuiTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(enterExploration());
        book = static_cast<puiStateInGameBookMenus*>(screen(puiStateInGameBookMenus::kId));
        ASSERT_NE(book, nullptr);
    }
    // Presses a key in one frame, then plays until the book is open (or at
    // most kOpenFrames).
    void openWith(int32_t key)
    {
        play(1, key);
        for (int i = 0; i < kOpenFrames && !book->isMain(); ++i)
            play(1);
        ASSERT_TRUE(book->isMain());
        play(1);
    }
    void closeWithCancel()
    {
        play(1, kMenuCancel);
        for (int i = 0; i < kOpenFrames && book->isOpen(); ++i)
            play(1);
    }
    std::string highlight(int32_t tab) { return host.gui().highlight(book->getTab(tab).getHandle()); }
    // Plays until the book shows that page open (at most kOpenFrames).
    void awaitPage(int32_t id)
    {
        const guiState* shown = book->getShownPage();
        for (int i = 0; i < kOpenFrames && !(shown && shown->getId() == id && shown->isMain()); ++i)
        {
            play(1);
            shown = book->getShownPage();
        }
        ASSERT_TRUE(shown && shown->getId() == id && shown->isMain())
            << id << " shows " << (shown ? shown->getId() : 0) << " in phase " << (shown ? shown->getPhase() : -1);
    }

    puiStateInGameBookMenus* book = nullptr;
};

TEST_F(BookMenusTest, OpensOnTheKeysTabOverTheBackgroundAndRestoresTheGameType)
{
    const guiState* background = screen(puiStateTop::kIngameBackgroundId);
    ASSERT_NE(background, nullptr);
    play(1, kOpenBookSkills);
    // The book waits for the in-game menu background before it opens.
    bool openedBeforeBackground = false;
    for (int i = 0; i < kOpenFrames && !book->isMain(); ++i)
    {
        play(1);
        openedBeforeBackground = openedBeforeBackground || (book->isMain() && !background->isMain());
    }
    ASSERT_TRUE(book->isMain());
    EXPECT_FALSE(openedBeforeBackground);
    play(1);
    EXPECT_EQ(book->getCurrentTab(), 2);
    EXPECT_EQ(gameState->getGameType(), pgmGAcGameState::MENU);
    EXPECT_TRUE(host.gui().findShown("btn_skills"));

    // A book key while it is open switches the tab.
    play(2, kOpenBookMap);
    EXPECT_TRUE(book->isMain());
    EXPECT_EQ(book->getCurrentTab(), 4);

    closeWithCancel();
    EXPECT_FALSE(book->isOpen());
    EXPECT_EQ(gameState->getGameType(), pgmGAcGameState::EXPLORE);
    EXPECT_FALSE(host.gui().findShown("btn_skills"));

    // The book reopens on its last tab, and a fight's game type comes back
    // after it.
    bringOrc(300.0f);
    ASSERT_NO_FATAL_FAILURE(awaitFight());
    ASSERT_EQ(gameState->getGameType(), pgmGAcGameState::FIGHT);
    ASSERT_NO_FATAL_FAILURE(openWith(68));
    EXPECT_EQ(book->getCurrentTab(), 4);
    EXPECT_EQ(gameState->getGameType(), pgmGAcGameState::MENU);
    closeWithCancel();
    EXPECT_EQ(gameState->getGameType(), pgmGAcGameState::FIGHT);
}

// The journal, the map and the inventory pages: each book key opens the book
// on its page or switches to it, and the cancel key closes the book from
// every page (the map manager beside the book leaves the book its commands).
TEST_F(BookMenusTest, EachPageOpensOnItsKeyAndCancelClosesTheBookFromIt)
{
    const struct
    {
        int32_t key;
        int32_t page;
    } pages[] = {
        {kOpenBookInventory, puiStateInGameBookMenus::kInventoryPage},
        {kOpenBookQuestLog, puiStateInGameBookMenus::kJournalPage},
        {kOpenBookMap, puiStateInGameBookMenus::kMapPage},
    };
    ASSERT_NO_FATAL_FAILURE(openWith(kOpenBookInventory));
    for (const auto& row : pages)
    {
        play(1, row.key);
        ASSERT_NO_FATAL_FAILURE(awaitPage(row.page));
    }
    for (const auto& row : pages)
    {
        if (book->isOpen())
            play(1, row.key);
        else
            ASSERT_NO_FATAL_FAILURE(openWith(row.key));
        ASSERT_NO_FATAL_FAILURE(awaitPage(row.page));
        play(2);
        closeWithCancel();
        EXPECT_FALSE(book->isOpen()) << row.page;
        EXPECT_EQ(gameState->getGameType(), pgmGAcGameState::EXPLORE) << row.page;
    }
}

TEST_F(BookMenusTest, TheCraftPagesLockKeepsCancelFromClosingTheBook)
{
    ASSERT_NO_FATAL_FAILURE(openWith(kOpenBookInventory));
    guiMessagesPool::getInstance()->sendMessage(puiStateInGameBookMenus::kId, puiStateInGameBookMenus::kForbidCancel, 0,
                                                0, 0);
    play(3, kMenuCancel);
    EXPECT_TRUE(book->isMain());
    guiMessagesPool::getInstance()->sendMessage(puiStateInGameBookMenus::kId, puiStateInGameBookMenus::kAllowCancel, 0,
                                                0, 0);
    closeWithCancel();
    EXPECT_FALSE(book->isOpen());
}

TEST_F(BookMenusTest, TheSwitchPlayerKeyWalksThePartyOnlyToControllableMembers)
{
    ASSERT_GE(gameState->getPlayerCharacterCount(), 2u);
    ASSERT_NO_FATAL_FAILURE(openWith(kOpenBookInventory));
    const int32_t first = book->getMember();
    EXPECT_EQ(first, static_cast<int32_t>(gameState->getControlledIndex()));
    const int32_t count = static_cast<int32_t>(gameState->getPlayerCharacterCount());
    play(1, kMenuSwitchPlayer);
    play(1);
    const int32_t next = (first + 1) % count;
    EXPECT_EQ(book->getMember(), next);

    // A member that may not be controlled blocks the switch.
    pgmCharacterState* blocked = gameState->getPlayerCharacter((next + 1) % count)->getCharacterState();
    ASSERT_NE(blocked, nullptr);
    blocked->setCanBeControlled(false);
    play(1, kMenuSwitchPlayer);
    play(1);
    EXPECT_EQ(book->getMember(), next);
    blocked->setCanBeControlled(true);
    play(1, kMenuSwitchPlayer);
    play(1);
    EXPECT_EQ(book->getMember(), (next + 1) % count);
}

TEST_F(BookMenusTest, TabsLightUpForNewPointsAndNewItems)
{
    pgmCharacterState* state = hero->getCharacterState();
    ASSERT_NE(state, nullptr);
    pgmGCoInventory* inventory = gameState->getInventory();
    ASSERT_NE(inventory, nullptr);
    state->setHasNewSkillPoints(true);
    state->setHasNewPerksPoints(false);
    // A new weapon in the party inventory marks the inventory tab.
    ASSERT_TRUE(inventory->addItem(pgmInventoryEntry(pgmItemKey("mace_iron"), 1, true), 0));
    ASSERT_TRUE(inventory->getNewItemFlag(0) || inventory->getNewItemFlag(1));
    ASSERT_NO_FATAL_FAILURE(openWith(kOpenBookInventory));
    EXPECT_EQ(highlight(0), "XuiVisual_highlight");
    EXPECT_EQ(highlight(1), "");
    EXPECT_EQ(highlight(2), "XuiVisual_highlight");

    // The pages ask for a refresh when what lies behind a mark changes.
    state->setHasNewSkillPoints(false);
    state->setHasNewPerksPoints(true);
    for (int32_t i = 0; i < 3; ++i)
        inventory->setNewItemFlag(i, false);
    guiMessagesPool::getInstance()->sendMessage(puiStateInGameBookMenus::kId,
                                                puiStateInGameBookMenus::kRefreshHighlights, 0, 0, 0);
    EXPECT_EQ(highlight(0), "");
    EXPECT_EQ(highlight(1), "XuiVisual_highlight");
    EXPECT_EQ(highlight(2), "");
    EXPECT_EQ(highlight(3), "");
    EXPECT_EQ(highlight(4), "");
}
} // namespace
