// The book's characteristics page in a new game of the sample data: it
// opens on the feats, lists the library's blocks with each feat's state,
// and buys the focused feat behind a confirmation box only when the player
// character has the points, the feat's quest is active and its parent feat
// is owned. Buying spends the points and completes the feat's quest.
#include "PlayGUI/FightGuiFixture.h"
#include "PlayGUI/InGameFixture.h"

#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGUI/puiStateInGame.h"
#include "Play/PlayGUI/puiStateInGameBookCharacteristics.h"
#include "Play/PlayGUI/puiStateInGameBookCharacteristicsList.h"
#include "Play/PlayGUI/puiStateInGameBookCharacteristicsSlots.h"
#include "Play/PlayGUI/puiStateInGameBookMenus.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
constexpr int32_t kOpenBookCharac = 75;
constexpr int32_t kCharacteristicsOpenSkills = 70;
constexpr int32_t kFocusDown = 55;
constexpr int32_t kValidate = 52;
constexpr int32_t kSwitchPageLeft = 64;
constexpr int32_t kQuestActive = 2;
constexpr int32_t kQuestSuccess = 3;

class BookCharacteristicsTest : public ZendelTest::FightGuiTest
{
protected:
    void SetUp() override
    {
        FightGuiTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(enterExploration());
        page = static_cast<puiStateInGameBookCharacteristics*>(screen(puiStateInGameBookCharacteristics::kId));
        ASSERT_NE(page, nullptr);
        list = page->getList();
        state = hero->getCharacterState();
        ASSERT_NE(state, nullptr);
        quests = gameState->getQuestController();
        ASSERT_NE(quests, nullptr);
    }
    void openPage()
    {
        play(1, kOpenBookCharac);
        for (int i = 0; i < kOpenFrames && !page->isMain(); ++i)
            play(1);
        ASSERT_TRUE(page->isMain());
        play(2);
    }
    // The entries as "text = value", titles alone.
    std::vector<std::string> rows() const
    {
        std::vector<std::string> out;
        for (int32_t i = 0; i < list->getEntries().getCount(); ++i)
        {
            const puiCharacteristicsEntry& entry = list->getEntries()[i];
            std::string row = ZendelTest::narrowText(entry.text.c_str());
            if (entry.kind != puiCharacteristicsEntry::kTitle)
                row += " = " + ZendelTest::narrowText(entry.value.c_str());
            out.push_back(row);
        }
        return out;
    }
    // Focuses the entry (the list's focus starts on the first row) and
    // presses validate.
    void validateEntry(int32_t entry)
    {
        for (int i = 0; i < kOpenFrames && list->focusedEntry() < entry; ++i)
            play(1, kFocusDown);
        ASSERT_EQ(list->focusedEntry(), entry);
        play(1, kValidate);
        play(1);
    }

    puiStateInGameBookCharacteristics* page = nullptr;
    puiStateInGameBookCharacteristicsList* list = nullptr;
    pgmCharacterState* state = nullptr;
    pgmGCoQuestController* quests = nullptr;
};

TEST_F(BookCharacteristicsTest, AFeatIsBoughtWithItsPointsAndRefusedWithout)
{
    ASSERT_EQ(state->getUnspentPerkPoints(), 0);
    ASSERT_NO_FATAL_FAILURE(openPage());
    // The first opening shows the feats; the plunderer waits for its parent.
    EXPECT_EQ(page->getTabBar()->getCurrentTab(), puiStateInGameBookCharacteristicsSlots::kFeats);
    EXPECT_EQ(list->getMode(), puiStateInGameBookCharacteristicsList::kFeatsMode);
    EXPECT_EQ(rows(), (std::vector<std::string>{"Looting", "Scavenger = Cost: 1", "Plunderer = Unavailable"}));
    EXPECT_EQ(ZendelTest::narrowText(host.gui().getText(control(49, "lab_points"))), "Available points : 0");

    // Without a point the validate key asks nothing.
    ASSERT_NO_FATAL_FAILURE(validateEntry(1));
    EXPECT_FALSE(messageBoxOpen());
    EXPECT_EQ(quests->getQuestState("Feat_Scavenger"), kQuestActive);

    // A level brings a point: the box asks, and OK buys the feat.
    state->setLevel(2);
    ASSERT_EQ(state->getUnspentPerkPoints(), 1);
    ASSERT_TRUE(state->hasNewPerksPoints());
    list->rebuild(false);
    EXPECT_EQ(host.gui().highlight(control(49, "lab_points")), "XuiVisual_highlight");
    play(1, kValidate);
    play(1);
    ASSERT_TRUE(messageBoxOpen());
    EXPECT_NE(list->getConfirmBoxId(), 0);
    EXPECT_EQ(quests->getQuestState("Feat_Scavenger"), kQuestActive);
    ASSERT_TRUE(host.gui().click("but_message_box_button_ok"));
    play(2);
    EXPECT_EQ(quests->getQuestState("Feat_Scavenger"), kQuestSuccess);
    EXPECT_EQ(state->getUnspentPerkPoints(), 0);
    EXPECT_FALSE(state->hasNewPerksPoints());
    EXPECT_EQ(rows(), (std::vector<std::string>{"Looting", "Scavenger = Learned", "Plunderer = Cost: 2"}));
    EXPECT_EQ(ZendelTest::narrowText(host.gui().getText(control(49, "lab_points"))), "Available points : 0");
    EXPECT_EQ(host.gui().highlight(control(49, "lab_points")), "");

    // The plunderer is buyable now, but its two points are not there.
    for (int i = 0; i < 20 && messageBoxOpen(); ++i)
        play(1);
    ASSERT_NO_FATAL_FAILURE(validateEntry(2));
    EXPECT_FALSE(messageBoxOpen());
    EXPECT_EQ(quests->getQuestState("Feat_Plunderer"), kQuestActive);
}

// The page's scene file is drawn while the page is open, and no longer once
// the book shows another tab.
TEST_F(BookCharacteristicsTest, ThePageIsDrawnOnlyWhileItIsOpen)
{
    EXPECT_EQ(host.gui().findShown("scn_characteristics"), 0u);
    ASSERT_NO_FATAL_FAILURE(openPage());
    EXPECT_NE(host.gui().findShown("scn_characteristics"), 0u);
    play(1, kCharacteristicsOpenSkills);
    for (int i = 0; i < kOpenFrames && page->isOpen(); ++i)
        play(1);
    ASSERT_FALSE(page->isOpen());
    EXPECT_EQ(host.gui().findShown("scn_characteristics"), 0u);
}

TEST_F(BookCharacteristicsTest, CancellingTheBoxSpendsNothingAndAttributesBuyNothing)
{
    state->setLevel(2);
    ASSERT_NO_FATAL_FAILURE(openPage());
    ASSERT_NO_FATAL_FAILURE(validateEntry(1));
    ASSERT_TRUE(messageBoxOpen());
    ASSERT_TRUE(host.gui().click("but_message_box_button_cancel"));
    for (int i = 0; i < 20 && messageBoxOpen(); ++i)
        play(1);
    EXPECT_EQ(state->getUnspentPerkPoints(), 1);
    EXPECT_EQ(quests->getQuestState("Feat_Scavenger"), kQuestActive);

    // The attributes tab: the disabled line is listed, validate does nothing.
    play(1, kSwitchPageLeft);
    play(2);
    ASSERT_EQ(list->getMode(), puiStateInGameBookCharacteristicsList::kAttributesMode);
    const std::vector<std::string> attributes = rows();
    ASSERT_EQ(attributes.size(), 4u);
    EXPECT_EQ(attributes[0], "@ICONE(ui/icons/body.png) Body");
    EXPECT_EQ(attributes[3], "Armour = Unavailable");
    play(1, kValidate);
    play(1);
    EXPECT_FALSE(messageBoxOpen());
    EXPECT_EQ(state->getUnspentPerkPoints(), 1);
    // Leaving the feats tab has the player seen the new points.
    EXPECT_FALSE(state->hasNewPerksPoints());
}
} // namespace
