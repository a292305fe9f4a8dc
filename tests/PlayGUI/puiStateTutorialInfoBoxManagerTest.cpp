// The tutorial on info messages of its own: boxes asked for in one frame
// shown in turn while the game is paused, the close button held back for a
// second, a message asked for twice queued once, a message box sending the
// box back to the front of the queue, a pop-up cut short by the next
// message, the quest a message completes, and the setting that silences it.
#include "PlayGUI/InGameFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayGUI/puiMessageBoxDesc.h"
#include "Play/PlayGUI/puiStateInGameExplore.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGUI/puiStateTutorialInfoBox.h"
#include "Play/PlayGUI/puiStateTutorialInfoBoxManager.h"
#include "Play/PlayGUI/puiTutoStackable_InfoBox.h"
#include "Play/PlayMain/pmaGameStateManager.h"

using namespace ZendelGame;

namespace
{
// Boxes open on the navigation events of two screens; the quest's box on its
// launch; the pop-up, in the probe screen 777, on a fight's start.
const char* const kTutorialMessages = R"({
  "library": "library_infomessage.zli",
  "pliInfoMessageLibrary": { "infoMessages": {
    "box_alpha": { "type": 2, "title": "#TUTORIAL_MAP", "description": "#TUTORIAL_MAP_DESC",
                   "onEvent": 47, "onEvent_param": "Alpha", "gui": "gui_tutorial_info_box.gui" },
    "box_beta": { "type": 2, "title": "#TUTORIAL_CRAFT", "description": "#TUTORIAL_CRAFT_DESC",
                  "onEvent": 47, "onEvent_param": "Beta", "gui": "gui_tutorial_info_box.gui" },
    "box_quest": { "type": 2, "title": "#TUTORIAL_CRAFT", "quest": "Q_Tuto", "gui": "gui_tutorial_info_box.gui" },
    "pop_fight": { "type": 3, "title": "#TUTORIAL_CRAFT", "class": "ScreenProbe", "popup": "ctrl_popup",
                   "onEvent": 29, "closeTimer": 10.0, "minDispTime": 1.0 },
    "quick": { "type": 1, "title": "#TUTORIAL_CRAFT", "onEvent": 29 }
  }}})";

// The quest id has to match the "quest" field of box_quest: through that name the message finds
// the quest it waits for and completes.
const char* const kTutorialQuests = R"({
  "library": "library_quests.zli",
  "pliQuestLibrary": { "quests": { "Q_Tuto": { "instantExecute": true } } }})";

constexpr int32_t kProbeScreen = 777;
constexpr int32_t kMenuValidate = 52;
// The same number as the "onEvent" of pop_fight and of quick, so one event asks for both messages.
// Change it here and in the library text together.
constexpr int32_t kFightEngaged = 29;

class TutorialTest : public ZendelTest::InGameTest
{
protected:
    // Both managers and both libraries are in place before startPlay, because the tutorial screen
    // is looked up and its messages are counted right after it.
    void SetUp() override
    {
        InGameTest::SetUp();
        pmaGameStateManager::setInstance(pmaGameStateManager::create());
        pgmGameSettingsManager::setInstance(pgmGameSettingsManager::create());
        ASSERT_NO_FATAL_FAILURE(loadLibraryText(kTutorialMessages, "library_infomessage.json"));
        ASSERT_NO_FATAL_FAILURE(loadLibraryText(kTutorialQuests, "library_quests.json"));
        ASSERT_NO_FATAL_FAILURE(startPlay({{puiStateInGameExplore::kId, kProbeScreen}}));
        tutorial = static_cast<puiStateTutorialInfoBoxManager*>(
            puiStateTop::getInstance()->findChildById(puiStateTutorialInfoBoxManager::kId));
        ASSERT_NE(tutorial, nullptr);
        ASSERT_TRUE(tutorial->isOpen());
        // Of the five messages in the library text, the three of type 2 and the one of type 3
        // become stackables, which makes four. The type 1 message, quick, is left out although it
        // listens to the same event as pop_fight.
        ASSERT_EQ(tutorial->getStackableCount(), 4) << "the quick info is not the tutorial's";
    }
    // The interface goes first, while the two managers its screens were started with still exist.
    // The managers then go in the reverse order of SetUp.
    void TearDown() override
    {
        destroyInterface();
        pgmGameSettingsManager::destroyInstance();
        pmaGameStateManager::destroyInstance();
        InGameTest::TearDown();
    }
    // Frames with the game-state manager's pass, as the game runs them.
    void run(int count, const std::vector<int32_t>& commands = {})
    {
        for (int i = 0; i < count; ++i)
        {
            // The commands are held during the first frame alone, so a key given to a longer run
            // is still a single press and not one repeated on each frame.
            framesHolding(1, i == 0 ? commands : std::vector<int32_t>{});
            pmaGameStateManager::getInstance()->update(world);
        }
    }
    // The event carries the screen's name as a pointer packed into an integer, and the name is
    // matched against "onEvent_param": "Alpha" asks for box_alpha, "Beta" for box_beta.
    void navigate(const char* screen)
    {
        relay(gcoGameEventKind::GAMEPLAY, gcoGameplayEventCode::XUI_NAVIGATE_TO, reinterpret_cast<intptr_t>(screen));
    }
    // With no message current this gives an empty string, not null, so the string comparisons in
    // the tests can also check that nothing is showing.
    const char* currentId() const { return tutorial->getCurrent() ? tutorial->getCurrent()->getMessageId() : ""; }
    // For the ids of the box messages alone: the cast is unchecked, so the pop-up's id or one the
    // tutorial does not hold must not be passed.
    puiStateTutorialInfoBox* boxOf(const char* id) const
    {
        return static_cast<puiTutoStackable_InfoBox*>(tutorial->findStackable(id))->getBox();
    }

    puiStateTutorialInfoBoxManager* tutorial = nullptr;
};

TEST_F(TutorialTest, BoxesAskedForTogetherShowInTurnWhileTheGamePauses)
{
    // No frame runs between these requests. The first message becomes current at once, the second
    // has to wait, and the third finds box_beta already waiting, so the queue holds one entry and
    // not two.
    navigate("Alpha");
    navigate("Beta");
    navigate("Beta");
    EXPECT_STREQ(currentId(), "box_alpha");
    ASSERT_EQ(tutorial->getQueueCount(), 1) << "a message waiting is queued once";
    EXPECT_STREQ(tutorial->getQueued(0)->getMessageId(), "box_beta");
    run(4);
    EXPECT_EQ(gameState->getGameType(), pgmGAcGameState::MENU);
    EXPECT_TRUE(host.menuActive());
    EXPECT_TRUE(boxOf("box_alpha")->isMain());
    EXPECT_EQ(shownText("lab_title"), "The map");

    // The close button neither shows nor works during the first second.
    EXPECT_FALSE(host.gui().isVisible(boxOf("box_alpha")->getCloseButton().getHandle()));
    // This press comes on the fifth frame after the request. Seven frames in, the first second is
    // not over, so the key has no effect and is not remembered for later either.
    run(1, {kMenuValidate});
    run(2);
    EXPECT_STREQ(currentId(), "box_alpha");
    // Eight more frames, fifteen in all, go past the second: the button appears and the same key
    // now closes the box.
    run(8);
    EXPECT_TRUE(host.gui().isVisible(boxOf("box_alpha")->getCloseButton().getHandle()));
    run(1, {kMenuValidate});
    run(6);
    EXPECT_FALSE(boxOf("box_alpha")->isOpen());
    EXPECT_STREQ(currentId(), "box_beta");
    EXPECT_EQ(gameState->getGameType(), pgmGAcGameState::MENU) << "the next box keeps the pause";

    // box_beta holds its own close button back too, hence the wait before the key is pressed
    // again.
    run(12);
    run(1, {kMenuValidate});
    run(6);
    EXPECT_STREQ(currentId(), "");
    EXPECT_EQ(gameState->getGameType(), pgmGAcGameState::EXPLORE);
    EXPECT_FALSE(host.menuActive());
    EXPECT_EQ(tutorial->getSavedGameType(), 0);
}

TEST_F(TutorialTest, AMessageBoxSendsTheBoxBackToTheFrontUntilItCloses)
{
    navigate("Alpha");
    run(4);
    ASSERT_TRUE(boxOf("box_alpha")->isMain());
    puiMessageBoxDesc desc("ui_outgame_valid", "ui_outgame_back");
    desc.text.setKey("#GUI_TERM_OK");
    const int32_t box = puiStateTop::getInstance()->showMessageBox(10, desc, kProbeScreen);
    ASSERT_GT(box, 0);
    run(6);
    // The box that was showing is no longer current but is not lost: it has moved into the queue,
    // from where it can come back.
    EXPECT_STREQ(currentId(), "");
    ASSERT_EQ(tutorial->getQueueCount(), 1);
    EXPECT_STREQ(tutorial->getQueued(0)->getMessageId(), "box_alpha");
    // Six frames on, the box may be still closing or already closed, and either will do.
    EXPECT_TRUE(boxOf("box_alpha")->isClosingOrAfter() || !boxOf("box_alpha")->isOpen());
    EXPECT_EQ(gameState->getGameType(), pgmGAcGameState::MENU) << "the box waits at the front: still paused";

    puiStateTop::getInstance()->closeWaitMessageBox(box);
    // The loop stops at the first frame without a message box, with ten frames as its limit, so
    // that the check below gives the tutorial just one more frame to bring the box back.
    for (int i = 0; i < 10 && puiStateTop::getInstance()->isMessageBoxOpen(); ++i)
        run(1);
    ASSERT_FALSE(puiStateTop::getInstance()->isMessageBoxOpen());
    run(1);
    EXPECT_STREQ(currentId(), "box_alpha");
}

// A pop-up waiting for ten seconds leaves after its shortest display time
// when the next message comes.
TEST_F(TutorialTest, APopUpIsCutShortByTheNextMessage)
{
    // The pop-up is placed in the probe screen, so that screen is opened before the event that
    // asks for the pop-up.
    probe(kProbeScreen)->open();
    run(1);
    relay(gcoGameEventKind::GAMEPLAY, kFightEngaged);
    EXPECT_STREQ(currentId(), "pop_fight");
    EXPECT_TRUE(probe(kProbeScreen)->hasBox());
    EXPECT_EQ(gameState->getGameType(), pgmGAcGameState::EXPLORE) << "a pop-up does not pause";
    // With "minDispTime" at 1.0 and "closeTimer" at 10.0, the five frames here and the three after
    // the next request still fall short of the shortest time. Four more, twelve in all, pass it,
    // long before the ten seconds are up.
    run(5);
    EXPECT_STREQ(currentId(), "pop_fight");
    navigate("Alpha");
    run(3);
    EXPECT_STREQ(currentId(), "pop_fight") << "the shortest time counts from the pop-up's first frame";
    run(4);
    EXPECT_STREQ(currentId(), "box_alpha");
    EXPECT_FALSE(probe(kProbeScreen)->hasBox());
}

TEST_F(TutorialTest, AMessageOfAQuestWaitsForItAndCompletesIt)
{
    pgmGCoQuestController* quests = gameState->getQuestController();
    ASSERT_NE(quests, nullptr);
    puiTutoStackable* stackable = tutorial->findStackable("box_quest");
    // box_quest has no "onEvent", so the test hands it to the queue itself.
    tutorial->queueMessage(stackable);
    EXPECT_EQ(tutorial->getCurrent(), nullptr) << "the quest is not active";

    ASSERT_TRUE(quests->setQuestState("Q_Tuto", puiTutoStackable::kQuestActive));
    tutorial->queueMessage(stackable);
    EXPECT_EQ(tutorial->getCurrent(), stackable);
    // The quest is completed as soon as its message becomes current, before a single frame has
    // run.
    EXPECT_EQ(quests->getQuestState("Q_Tuto"), static_cast<int32_t>(puiTutoStackable::kQuestSuccess));
    // Sent back before it was read: the quest is open again.
    guiMessagesPool::getInstance()->sendMessage(puiStateTutorialInfoBoxManager::kId,
                                                puiStateTutorialInfoBoxManager::kSuspend, 0, 0, 0);
    EXPECT_EQ(quests->getQuestState("Q_Tuto"), static_cast<int32_t>(puiTutoStackable::kQuestActive));
    EXPECT_TRUE(tutorial->isSuspended());
    // Completed meanwhile, it is dropped when its turn comes.
    ASSERT_TRUE(quests->setQuestState("Q_Tuto", puiTutoStackable::kQuestSuccess));
    // The message is taken up again with its quest already completed, so it must neither show nor
    // stay in the queue, and the game must not be left paused.
    guiMessagesPool::getInstance()->sendMessage(puiStateTutorialInfoBoxManager::kId,
                                                puiStateTutorialInfoBoxManager::kResume, 0, 0, 0);
    run(3);
    EXPECT_EQ(tutorial->getCurrent(), nullptr);
    EXPECT_EQ(tutorial->getQueueCount(), 0);
    EXPECT_EQ(gameState->getGameType(), pgmGAcGameState::EXPLORE);
}

TEST_F(TutorialTest, WithTheSettingOffNothingShowsAndWaitingMessagesGo)
{
    // With the setting off, a request is turned away at once and leaves nothing in the queue to
    // appear later.
    pgmGameSettingsManager::getInstance()->getSettings().gameOptions[pgmGameOptionTutorial] = 0;
    navigate("Alpha");
    EXPECT_EQ(tutorial->getCurrent(), nullptr);
    EXPECT_EQ(tutorial->getQueueCount(), 0);

    pgmGameSettingsManager::getInstance()->getSettings().gameOptions[pgmGameOptionTutorial] = 1;
    // While the tutorial is suspended a request stays in the queue instead of showing, which lets
    // the setting be switched off with a message still waiting.
    guiMessagesPool::getInstance()->sendMessage(puiStateTutorialInfoBoxManager::kId,
                                                puiStateTutorialInfoBoxManager::kSuspend, 0, 0, 0);
    navigate("Alpha");
    EXPECT_EQ(tutorial->getQueueCount(), 1);
    pgmGameSettingsManager::getInstance()->getSettings().gameOptions[pgmGameOptionTutorial] = 0;
    guiMessagesPool::getInstance()->sendMessage(puiStateTutorialInfoBoxManager::kId,
                                                puiStateTutorialInfoBoxManager::kResume, 0, 0, 0);
    // The waiting message is dropped when the tutorial next looks at its queue, so a frame has to
    // pass after the resume.
    run(1);
    EXPECT_EQ(tutorial->getQueueCount(), 0);
    EXPECT_EQ(tutorial->getCurrent(), nullptr);
}

TEST_F(TutorialTest, ASessionStartForgetsTheQueueAndTakesTheBoxDown)
{
    navigate("Alpha");
    navigate("Beta");
    run(3);
    // The current message and the queue are cleared while the event is handled. The box on screen
    // needs some frames to close, so it is checked after six more, together with the end of the
    // pause.
    relay(gcoGameEventKind::GAMEPLAY, gcoGameplayEventCode::SESSION_START);
    EXPECT_EQ(tutorial->getCurrent(), nullptr);
    EXPECT_EQ(tutorial->getQueueCount(), 0);
    run(6);
    EXPECT_FALSE(boxOf("box_alpha")->isOpen());
    EXPECT_FALSE(host.menuActive());
}
} // namespace
