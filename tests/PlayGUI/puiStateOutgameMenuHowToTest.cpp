// The manual on its sample scene "gui_outgame_how.gui" with the sample
// info-message library, opened from the main menu as a player opens it:
// its pages in library order with their titles and the page number, turning
// both ways round, a library whose only page is the manual, and back to the
// main menu. Then the video screen: "video_01" played on the host's clock
// until it ends or is skipped, then on to the level choice.
#include "PlayGUI/GuiFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameGUI/guiChildStateQueue.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGUI/puiStateOutgameMenuHowTo.h"
#include "Play/PlayGUI/puiStateOutgameMenuHowToBox.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGUI/puiStateVideo.h"
#include "hostLibraryService.h"
#include "hostLibrarySource.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// Reaches the manual and the video through the running interface. A test that needs pages loads a
// message library first, then calls start(), which ends on the main menu, and openManual() goes on
// from there.
class HowToTest : public ZendelTest::GuiTest
{
protected:
    void TearDown() override
    {
        // Taken down in the reverse order of the setup: the interface first, then the library
        // service it was opened over, and the base fixture last.
        destroyInterface();
        libraries.reset();
        GuiTest::TearDown();
    }
    // Compiles the JSON source to a library image in memory and loads that into a fresh service,
    // so a test can supply its own few entries in place of the sample file.
    void loadMessages(const std::string& text)
    {
        ZendelHost::LibrarySource source;
        std::vector<uint8_t> file;
        ASSERT_TRUE(source.compile(text, "library_infomessage.json", file)) << source.error();
        libraries = std::make_unique<ZendelHost::LibraryServiceManager>(host.libraries());
        ASSERT_TRUE(libraries->loadLibraryImage(file.data(), uint32_t(file.size())));
    }
    void loadSampleMessages()
    {
        std::ifstream in(ZENDEL_DATA_SOURCES "/library_infomessage.json", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        ASSERT_NO_FATAL_FAILURE(loadMessages(text.str()));
    }
    // The interface up until the main menu is shown.
    void start()
    {
        ASSERT_NO_FATAL_FAILURE(loadInterfaceData());
        createInterface();
        top = puiStateTop::getInstance();
        ASSERT_NE(top, nullptr);
        // A probe screen takes the level choice's id, which gives the video screen somewhere to
        // lead to. It is added before the interface opens.
        top->addChild(CommonCore::create<ZendelTest::InstantScreen>("Test\\probe", 1, puiStateVideo::kLevelChoice,
                                                                    "LevelChoiceProbe"));
        ASSERT_NO_FATAL_FAILURE(openInterface());
        waitFor(12);
        manual = static_cast<puiStateOutgameMenuHowTo*>(top->findDirectChildById(puiStateOutgameMenuHowTo::kId));
        // The video test calls start() without loading messages, so the manual has to be among the
        // children even when it has no library to read.
        ASSERT_NE(manual, nullptr);
    }
    // Runs frames only until the wanted screen is current, 30 at most. The final assertion ends
    // this helper alone, but a caller's ASSERT_NO_FATAL_FAILURE still notices the failure.
    void waitFor(int32_t id)
    {
        for (int i = 0; i < 30 && current() != id; ++i)
            frames(1);
        ASSERT_EQ(current(), id);
    }
    // The manual, from the main menu's "Manual" entry.
    void openManual()
    {
        // 55 moves the main menu's focus one entry down and 52 confirms it, so this works only
        // while the main menu is showing.
        frames(1, 55);
        frames(1, 52);
        waitFor(puiStateOutgameMenuHowTo::kId);
        // Being the queue's current screen is not yet being main, so the two are waited for one
        // after the other; the last two frames let the first page settle.
        for (int i = 0; i < 10 && !manual->isMain(); ++i)
            frames(1);
        ASSERT_TRUE(manual->isMain());
        frames(2);
    }
    int32_t current() const
    {
        const guiState* screen = top->getScreenQueue().current();
        // An empty queue gives 0, which is none of the ids the tests wait for.
        return screen ? screen->getId() : 0;
    }
    std::string shown(const std::string& name)
    {
        return ZendelTest::narrowText(host.gui().getText(host.gui().findShown(name)));
    }
    // The page on screen: its number, the title and the text of its box.
    std::string page()
    {
        // getPageIndex() counts from 0 and the label from 1, so index 0 reads "1/3". The title
        // comes from the manual's header and the text from the page's own box, so a mismatch
        // between the two shows up in one string.
        const puiStateOutgameMenuHowToBox* box = manual->getPage(manual->getPageIndex());
        return shown("lab_page_number") + " " + shown("but_outgame_menu_how_page_title") + ": " +
               ZendelTest::narrowText(host.gui().getText(box->getTextLabel().getHandle()));
    }

    std::unique_ptr<ZendelHost::LibraryServiceManager> libraries;
    puiStateTop* top = nullptr;
    puiStateOutgameMenuHowTo* manual = nullptr;
};

TEST_F(HowToTest, TheManualTurnsThroughItsPagesBothWaysAndGoesBackToTheMainMenu)
{
    ASSERT_NO_FATAL_FAILURE(loadSampleMessages());
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openManual());
    EXPECT_EQ(manual->getPageCount(), 3) << "only the how-to entries with a scene";
    // On the PC with the mouse the "_PC" text of a page comes first.
    EXPECT_EQ(page(), "1/3 Moving: Walk with W, A, S and D; hold Shift to run.");
    EXPECT_TRUE(manual->getPage(0)->isMain());
    EXPECT_FALSE(host.gui().isVisible(manual->getPage(0)->getTitleLabel().getHandle()))
        << "the title stands in the manual's header";
    // The turn is tried through each of its inputs in this test: command 57, the btn_ctrl_rb
    // button and command 65 go forward, 64 goes back. The three frames after a turn give the queue
    // time to swap the boxes.
    frames(1, 57);
    frames(3);
    EXPECT_EQ(page(), "2/3 Fighting: Attack, block and roll away from the blows you cannot stop.");
    EXPECT_FALSE(manual->getPage(0)->isOpen()) << "the queue closed the page before";
    ASSERT_TRUE(host.gui().click("btn_ctrl_rb"));
    frames(3);
    EXPECT_EQ(page(), "3/3 Tactical pause: Stop the fight to give orders to your companions.");
    frames(1, 65);
    frames(3);
    EXPECT_EQ(page(), "1/3 Moving: Walk with W, A, S and D; hold Shift to run.") << "next wraps to the first";
    frames(1, 64);
    frames(3);
    EXPECT_EQ(manual->getPageIndex(), 2) << "previous from the first goes to the last";
    ASSERT_TRUE(host.gui().click("but_outgame_menu_button_back"));
    waitFor(12);
    frames(3);
    EXPECT_FALSE(manual->isOpen());
    EXPECT_FALSE(manual->getPage(2)->isOpen()) << "closing the manual closes its page";
    // Opened again, it starts on the first page.
    ASSERT_NO_FATAL_FAILURE(openManual());
    EXPECT_EQ(manual->getPageIndex(), 0);
}

TEST_F(HowToTest, AManualOfOnePageShowsItAgainOnEveryTurn)
{
    // Only the last entry qualifies. The others each miss one condition: "no_scene" has no gui,
    // "quick" is of another type and "other_use" has no usage.
    ASSERT_NO_FATAL_FAILURE(loadMessages(R"({"library": "library_infomessage.zli", "pliInfoMessageLibrary": {
        "infoMessages": {
          "no_scene": {"type": 2, "usage": 1, "title": "#HOWTO_FIGHTING"},
          "quick": {"type": "QUICK_INFO", "title": "#HOWTO_FIGHTING", "gui": "gui_tutorial_box.gui"},
          "other_use": {"type": 2, "title": "#HOWTO_FIGHTING", "gui": "gui_tutorial_box.gui"},
          "only": {"type": 2, "usage": 1, "title": "#HOWTO_TACTICAL_PAUSE",
                   "description": "#HOWTO_TACTICAL_PAUSE_DESC", "gui": "gui_tutorial_box.gui"}}}})"));
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openManual());
    ASSERT_EQ(manual->getPageCount(), 1);
    // With one page, both directions lead from index 0 to index 0, so the page being left is also
    // the page being opened. It must end up open and not be closed as the previous one.
    for (int32_t command : {56, 57})
    {
        frames(1, command);
        frames(3);
        EXPECT_EQ(page(), "1/1 Tactical pause: Stop the fight to give orders to your companions.");
        EXPECT_TRUE(manual->getPage(0)->isOpen());
    }
}

TEST_F(HowToTest, TheVideoPlaysToItsEndOrIsSkippedThenTheLevelChoiceFollows)
{
    // The length is declared before the screen plays the video, since the host's clock decides
    // when it ends.
    host.video().declareVideo("video_01", 2.0);
    ASSERT_NO_FATAL_FAILURE(start());
    // The second round starts from the level choice where the first one ended, so the video is
    // also opened from a screen other than the main menu.
    for (bool skip : {false, true})
    {
        SCOPED_TRACE(skip);
        // Clearing the record makes front() the call that starts this round's video and not one
        // left from the round before.
        host.video().clearCalls();
        guiMessagesPool::getInstance()->postMessage(puiStateTop::kId, 9, puiStateVideo::kId, 0, 0);
        ASSERT_NO_FATAL_FAILURE(waitFor(puiStateVideo::kId));
        frames(2);
        EXPECT_EQ(host.video().playing(), "video_01");
        ASSERT_FALSE(host.video().calls().empty());
        EXPECT_EQ(host.video().calls().front().sound, "video_01");
        if (skip)
            frames(1, 53);
        else
        {
            // Ten frames are about a second, so 12 frames in all leave the 2.0 s video running,
            // and the 12 after them bring it to about 2.4 s, past its end.
            frames(10);
            EXPECT_EQ(current(), puiStateVideo::kId) << "still playing after a second";
            frames(12);
        }
        ASSERT_NO_FATAL_FAILURE(waitFor(puiStateVideo::kLevelChoice));
        EXPECT_EQ(host.video().playing(), "");
        // The last call has to be a stop in both rounds, so also when the video ran out by itself.
        EXPECT_FALSE(host.video().calls().back().play) << "stopped when leaving";
    }
}
} // namespace
