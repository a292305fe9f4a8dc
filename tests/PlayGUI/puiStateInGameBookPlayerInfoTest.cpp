// The book's player page in a new game of the sample data: it shows the
// party member the book has chosen (name, level, gold, karma, the three
// bars and the 3D preview), follows the switch-player key, and rewrites its
// values when asked, also while it is closed.
#include "PlayGUI/FightGuiFixture.h"
#include "PlayGUI/InGameFixture.h"

#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGUI/puiStateCharacterPreview.h"
#include "Play/PlayGUI/puiStateInGame.h"
#include "Play/PlayGUI/puiStateInGameBookMenus.h"
#include "Play/PlayGUI/puiStateInGameBookPlayerInfo.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterAttribute.h"

#include <string>

using namespace ZendelGame;

namespace
{
constexpr int32_t kOpenBookCharacteristics = 75;
constexpr int32_t kMenuCancelForPlayerInfo = 53;
constexpr int32_t kMenuSwitchPlayerForPlayerInfo = 80;

// Both pointers are fetched once in SetUp and borrowed from the running game, so tests never free
// them. Tests change the hero's state or send keys and messages, then read the outcome back from
// the labels and bars on screen.
class BookPlayerInfoTest : public ZendelTest::FightGuiTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because enterExploration and screen work on the game
        // it prepares. A failed ASSERT inside a helper returns only from that helper, hence the
        // ASSERT_NO_FATAL_FAILURE around the call.
        FightGuiTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(enterExploration());
        book = static_cast<puiStateInGameBookMenus*>(screen(puiStateInGameBookMenus::kId));
        ASSERT_NE(book, nullptr);
        // The panel is looked up among the book's direct children, so book must be checked for
        // null before this line.
        panel = static_cast<puiStateInGameBookPlayerInfo*>(
            book->findDirectChildById(puiStateInGameBookPlayerInfo::kBookId));
        ASSERT_NE(panel, nullptr);
    }
    void openBook()
    {
        play(1, kOpenBookCharacteristics);
        // Waits for the book and the panel together, since the book being ready does not prove the
        // panel is. The wait ends after kOpenFrames at most, and the ASSERT then fails instead of
        // looping forever.
        for (int i = 0; i < kOpenFrames && !(book->isMain() && panel->isMain()); ++i)
            play(1);
        ASSERT_TRUE(panel->isMain());
        play(1);
    }
    std::string label(const char* name) { return ZendelTest::narrowText(host.gui().getText(control(46, name))); }
    float bar(const char* name) { return host.gui().progress(control(46, name), 0); }

    puiStateInGameBookMenus* book = nullptr;
    puiStateInGameBookPlayerInfo* panel = nullptr;
};

TEST_F(BookPlayerInfoTest, ShowsTheBooksMemberAndFollowsTheSwitchKey)
{
    ASSERT_GE(gameState->getPlayerCharacterCount(), 2u);
    ASSERT_NO_FATAL_FAILURE(openBook());
    const pgmCharacterState* state = hero->getCharacterState();
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(host.gui().findShown("lab_book_selected_player"));
    EXPECT_EQ(label("lab_book_selected_player"), "Hero");
    EXPECT_EQ(label("lab_book_selected_level"), "Level " + std::to_string(state->getLevel()));
    EXPECT_EQ(label("lab_book_selected_serum"),
              "Gold " + std::to_string(gameState->getGold()) + "@ICONE(img_icon_fluid)");
    EXPECT_EQ(label("lab_book_selected_reput"), "Karma: Neutral");
    // The casts drop the fraction, so a life of 99.9 is expected as 99, not 100.
    const std::string life = std::to_string(static_cast<int>(state->getLife())) + " / " +
                             std::to_string(static_cast<int>(state->getLifeMax()));
    EXPECT_EQ(label("lab_book_selected_hp"), life);
    ASSERT_NE(panel->getPreview(), nullptr);
    EXPECT_TRUE(panel->getPreview()->isOpen());
    EXPECT_EQ(panel->getPreview()->getCharacterIndex(), static_cast<int32_t>(gameState->getControlledIndex()));

    play(1, kMenuSwitchPlayerForPlayerInfo);
    play(1);
    const int32_t other = book->getMember();
    // Without a real change of member, the checks below could not tell a panel that follows the
    // book from one that stays on the hero.
    ASSERT_NE(other, static_cast<int32_t>(gameState->getControlledIndex()));
    EXPECT_EQ(panel->getCharacterIndex(), other);
    EXPECT_EQ(label("lab_book_selected_player"), "Mira");
    EXPECT_EQ(panel->getPreview()->getCharacterIndex(), other);

    // A member without a name tag is named by its place in the party.
    panel->setCharacter(2);
    // Indexes start at 0 and the tag's number at 1, so member 2 reads PLA3. No frame is played in
    // between, so setCharacter itself has to rewrite the label.
    EXPECT_EQ(label("lab_book_selected_player"), "<ERROR>: PLA3");
}

TEST_F(BookPlayerInfoTest, BarsShowTruncatedValuesAndTheirShare)
{
    pgmCharacterState* state = hero->getCharacterState();
    ASSERT_NE(state, nullptr);
    // Level 1 spans the first 100 points of experience.
    state->setExperienceRaw(40.0f);
    pgmCharacterAttribute* lifeMax = state->getAttributeEntry(pliLibECharacterAttribute_LIFE_MAX);
    ASSERT_NE(lifeMax, nullptr);
    // The half point separates text from bar: the label cuts 120.5 to 120, while the bar keeps the
    // fraction. The returned handle is kept to undo the override at the end.
    const auto pushed = lifeMax->pushOverride(120.5f);
    state->setLife(75.0f);
    ASSERT_NO_FATAL_FAILURE(openBook());
    EXPECT_EQ(label("lab_book_selected_xp"), "40 / 100");
    EXPECT_NEAR(bar("prg_book_selected_xp"), 40.0f, 0.01f);
    EXPECT_EQ(label("lab_book_selected_hp"), "75 / 120");
    // 75 / 120.5 gives 62.24 percent. Dividing by the truncated 120 would give 62.5, well outside
    // the tolerance.
    EXPECT_NEAR(bar("prg_book_selected_hp"), 62.24f, 0.01f);

    // Kind 39 rewrites the values also while the panel is closed.
    play(1, kMenuCancelForPlayerInfo);
    for (int i = 0; i < kOpenFrames && book->isOpen(); ++i)
        play(1);
    ASSERT_FALSE(panel->isOpen());
    state->setLife(30.0f);
    // The label is read straight after this call with no frame played, so the message must be
    // handled during sendMessage.
    guiMessagesPool::getInstance()->sendMessage(puiStateInGameBookPlayerInfo::kBookId,
                                                puiStateInGameBookPlayerInfo::kRefresh, 0, 0, 0);
    EXPECT_EQ(label("lab_book_selected_hp"), "30 / 120");
    // Removes just the override pushed above, leaving the attribute's other entries alone.
    lifeMax->override.remove(pushed);
}
} // namespace
