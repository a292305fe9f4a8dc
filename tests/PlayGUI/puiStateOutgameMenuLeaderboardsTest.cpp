// The leaderboards on their sample scene "gui_outgame_leaderboards.gui" and
// the sample boards, opened from the X360 main menu as a player opens them:
// the three views, paging through the 25 entries of the board, the player's
// card, the waiting box of a slow read and its cancel, and the errors that
// end in a box before the screen leaves.
#include "PlayGUI/GuiFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameGUI/guiChildStateQueue.h"
#include "Play/PlayGUI/puiGuiManager.h"
#include "Play/PlayGUI/puiStateMessageBox.h"
#include "Play/PlayGUI/puiStateOutgameMenuLeaderboards.h"
#include "Play/PlayGUI/puiStateTop.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// Fixture that plays the interface frame by frame. start() has to run first, because it fills top
// and boards, which the other helpers use unchecked; openBoards() then goes from the main menu to
// the leaderboards. step() advances the clock and the interface, so a test presses a command with
// step(1, command) and then runs a few empty frames before it looks at the result.
class LeaderboardsTest : public ZendelTest::GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        std::string why;
        // The board is loaded before any screen exists, so a missing or malformed file stops the
        // test here with its reason instead of showing up later as empty rows.
        ASSERT_TRUE(host.leaderboards().loadFile(ZENDEL_LEADERBOARD_SOURCES "/leaderboards.json", why)) << why;
    }
    // The X360 interface up to its main menu.
    void start()
    {
        // A fatal assertion inside a helper returns from that helper alone. The wrapper makes
        // start() return as well, and the tests wrap start() and openBoards() for the same reason.
        ASSERT_NO_FATAL_FAILURE(loadInterfaceData());
        // The first controller is taken at once when the start scene has no prompt.
        host.gui().addSceneText("gui_outgame_start.gui",
                                "{\"controls\": [{\"name\": \"scn_outgame_menu_start\", \"kind\": \"scene\"},"
                                " {\"name\": \"grp_outgame_menu_start_press_plat\", \"kind\": \"group\"}]}");
        host.gui().setPlatform(2);
        host.gui().setInputDevice(1);
        createInterface();
        top = puiStateTop::getInstance();
        ASSERT_NE(top, nullptr);
        ASSERT_NO_FATAL_FAILURE(openInterface());
        waitFor(12);
        // The lookup gives a general state, so the cast relies on the id belonging to this class;
        // the check below catches a missing screen, not a wrong type.
        boards = static_cast<puiStateOutgameMenuLeaderboards*>(
            top->findDirectChildById(puiStateOutgameMenuLeaderboards::kId));
        ASSERT_NE(boards, nullptr);
    }
    // Frames of 0.1 s; the host's background work (the reads) runs unless
    // the network is slow.
    void step(int count, int32_t command = 0)
    {
        for (int i = 0; i < count; ++i)
        {
            host.beginInputFrame(nullptr, 0);
            // The command is down in the first frame of the run only, so step(3, 55) is one press
            // followed by two frames without it. A command of 0 presses nothing.
            if (command && i == 0)
                host.input().setKeyState(command, true);
            // The clock moves before the frame data is filled, so the update sees the new time.
            host.advanceTime(0.1);
            gcoFrameData data;
            data.time = *host.getTime();
            data.durations[0] = data.durations[1] = 0.1f;
            puiGuiManager::getInstance()->update(&data);
            // Background work runs after the update, so the next frame's update is the first that
            // can find a read finished; this is why presses that start a read are followed by
            // step(2). With slowNetwork set the read stays queued while time goes on.
            if (!slowNetwork)
                host.async().runPending();
        }
    }
    void waitFor(int32_t id)
    {
        // Gives up after 30 frames, 3 s of interface time, and runs none if the screen is already
        // current.
        for (int i = 0; i < 30 && current() != id; ++i)
            step(1);
        ASSERT_EQ(current(), id);
    }
    // The leaderboards from the main menu's second entry.
    void openBoards()
    {
        // The main menu opens with the focus on its first entry, so one 55 (down) reaches the
        // second and 52 (validate) chooses it.
        step(1, 55);
        step(1, 52);
        waitFor(puiStateOutgameMenuLeaderboards::kId);
        // The screen can be current before it is the main state, so it gets up to ten more frames.
        // The two after that let the first read end and its rows appear.
        for (int i = 0; i < 10 && !boards->isMain(); ++i)
            step(1);
        ASSERT_TRUE(boards->isMain());
        step(2);
    }
    int32_t current() const
    {
        const guiState* screen = top->getScreenQueue().current();
        return screen ? screen->getId() : 0;
    }
    std::string shown(const std::string& name)
    {
        return ZendelTest::narrowText(host.gui().getText(host.gui().findShown(name)));
    }
    // The rows shown: "rank name score".
    std::vector<std::string> rows()
    {
        std::vector<std::string> out;
        for (int32_t i = 0; i < puiStateOutgameMenuLeaderboards::kRowCount; ++i)
        {
            const puiPlayerSlot& row = boards->getRow(i);
            // Rows without an entry are hidden and left out, so the size of the result is the
            // number of entries on the page: 5 on the page from 21 to 25.
            if (!host.gui().isVisible(row.getHandle()))
                continue;
            out.push_back(ZendelTest::narrowText(host.gui().getText(row.getRankLabel().getHandle())) + " " +
                          ZendelTest::narrowText(host.gui().getText(row.getNameLabel().getHandle())) + " " +
                          ZendelTest::narrowText(host.gui().getText(row.getScoreLabel().getHandle())));
        }
        return out;
    }
    std::string boxText()
    {
        // Searches from the highest index down and skips boxes that are closing, so a box just
        // answered no longer counts. An empty text means that no box is shown.
        for (int32_t i = puiStateTop::kMessageBoxCount - 1; i >= 0; --i)
        {
            const puiStateMessageBox* box = top->getMessageBox(i);
            if (box && box->isOpen() && !box->isClosing() && host.gui().isVisible(box->getScene()))
                return ZendelTest::narrowText(
                    host.gui().getText(host.gui().findControlDeep("lab_message_box_text", box->getScene())));
        }
        return "";
    }
    bool visible(const char* name)
    {
        return host.gui().isVisible(host.gui().findControlDeep(name, boards->getScene()));
    }
    // Positions in the board start at 1 and the focus index at 0: with first position 11, focus
    // index 9 is position 20.
    int32_t focusedPosition() { return boards->getFirstPosition() + boards->getFocus().getFocusIndex(); }

    puiStateTop* top = nullptr;
    puiStateOutgameMenuLeaderboards* boards = nullptr;
    bool slowNetwork = false;
};

TEST_F(LeaderboardsTest, TheViewsCycleFromFriendsAroundThePlayerToEveryone)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openBoards());
    EXPECT_EQ(host.gui().topScene(), "gui_outgame_leaderboards.gui");
    EXPECT_EQ(boards->getView(), puiStateOutgameMenuLeaderboards::Friends);
    EXPECT_EQ(shown("lab_outgame_menu_leaderboards_filter"), "Friends");
    EXPECT_EQ(shown("lab_outgame_menu_leaderboards_sort"), "Experience earned");
    const std::vector<std::string> friends = rows();
    ASSERT_EQ(friends.size(), 5u) << "four friends and the player";
    EXPECT_EQ(friends.front(), "1 Brynja 91500");
    EXPECT_EQ(shown("lab_outgame_menu_leaderboards_entries"), "Entries: 5");
    EXPECT_FALSE(visible("btn_scrollDown"));
    EXPECT_EQ(boxText(), "") << "a read done within 0.8 s shows no waiting box";

    // Command 100 goes to the next view, and the third press comes back to the friends.
    step(1, 100);
    step(2);
    EXPECT_EQ(boards->getView(), puiStateOutgameMenuLeaderboards::AroundPlayer);
    EXPECT_EQ(shown("lab_outgame_menu_leaderboards_filter"), "Around me");
    const puiPlayerSlot& focused = boards->getRow(boards->getFocus().getFocusIndex());
    EXPECT_EQ(ZendelTest::narrowText(host.gui().getText(focused.getNameLabel().getHandle())), "Player One")
        << "the player's own entry has the focus";

    step(1, 100);
    step(2);
    EXPECT_EQ(boards->getView(), puiStateOutgameMenuLeaderboards::Everyone);
    EXPECT_EQ(rows().size(), 10u);
    EXPECT_EQ(rows().front(), "1 Aldric 98000");
    EXPECT_EQ(shown("lab_outgame_menu_leaderboards_entries"), "Entries: 25");
    step(1, 100);
    step(2);
    EXPECT_EQ(boards->getView(), puiStateOutgameMenuLeaderboards::Friends);

    // Validate opens the focused player's card.
    step(1, 52);
    const Zendel::zdiUserId user = host.platform().getCurrentUser();
    ASSERT_EQ(host.platform().cardsShown().size(), 1u);
    // The pair holds the player whose card is shown, then the user it is shown to.
    EXPECT_EQ(host.platform().cardsShown()[0], std::make_pair(Zendel::zdiPlayerId(3), user));

    step(1, 53);
    waitFor(12);
    // The screen must leave no connection listener behind once it has closed.
    EXPECT_EQ(host.platform().connectionListenerCount(), 0u);
}

TEST_F(LeaderboardsTest, ThePagesMoveThroughTheBoard)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openBoards());
    step(1, 100);
    step(2);
    step(1, 100);
    step(2);
    ASSERT_EQ(boards->getView(), puiStateOutgameMenuLeaderboards::Everyone);
    EXPECT_FALSE(visible("btn_scrollUp"));
    EXPECT_TRUE(visible("btn_scrollDown"));
    // Nine presses take the focus from position 1 to 10, the last row, without changing the page.
    for (int i = 0; i < 9; ++i)
        step(1, 55);
    EXPECT_EQ(focusedPosition(), 10);
    step(1, 55); // down on the last row is a page change
    step(2);
    EXPECT_EQ(boards->getFirstPosition(), 11);
    EXPECT_EQ(focusedPosition(), 11);
    EXPECT_TRUE(visible("btn_scrollUp"));
    // Command 104 is the next page: the first position goes from 11 to 21, which leaves five
    // entries.
    step(1, 104);
    step(2);
    EXPECT_EQ(boards->getFirstPosition(), 21);
    EXPECT_EQ(rows().size(), 5u);
    EXPECT_FALSE(visible("btn_scrollDown"));
    step(1, 104); // 25 < 31: refused
    step(2);
    EXPECT_EQ(boards->getFirstPosition(), 21);
    step(1, 54); // up on the first row: the page before, focused on its last entry
    step(2);
    EXPECT_EQ(boards->getFirstPosition(), 11);
    EXPECT_EQ(focusedPosition(), 20);
    // Command 103 is the page before, and like the up command it puts the focus on the last row: 1
    // + 9 = 10.
    step(1, 103);
    step(2);
    EXPECT_EQ(boards->getFirstPosition(), 1);
    EXPECT_EQ(focusedPosition(), 10);
}

TEST_F(LeaderboardsTest, ErrorsEndInABoxAndTheScreenLeaves)
{
    ASSERT_NO_FATAL_FAILURE(start());
    struct Case
    {
        // Both the trace label and the key compared in the loop below, so a text changed here must
        // be changed there too.
        const char* what;
        const char* text;
    };
    const Case cases[] = {
        {"offline", "You are not connected to the online service."},
        {"connection lost while shown", "The connection to the online service was lost."},
        {"connection lost during a read", "The connection to the online service was lost."},
        {"a read the host refuses", "The leaderboard cannot be read."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string what = c.what;
        // Set before the screen opens, so the offline case fails on entry while the others begin
        // with a working connection.
        host.platform().setOnline(what != "offline");
        step(1, 55);
        step(1, 52);
        waitFor(puiStateOutgameMenuLeaderboards::kId);
        step(3);
        if (what == "connection lost while shown")
        {
            // Makes sure the first read is over, so that the loss meets a board on display and not
            // a read.
            ASSERT_EQ(boards->getStep(), puiStateOutgameMenuLeaderboards::Shown);
            host.platform().setOnline(false);
            step(1);
        }
        else if (what == "connection lost during a read")
        {
            // The next view is read over a slow network.
            slowNetwork = true;
            step(1, 100);
            step(2);
            // Proves the read is still under way when the connection drops; the network is
            // released only afterwards.
            ASSERT_EQ(boards->getStep(), puiStateOutgameMenuLeaderboards::Waiting);
            host.platform().setOnline(false);
            slowNetwork = false;
            step(2);
        }
        else if (what == "a read the host refuses")
        {
            // The read of the next view cannot even start: no waiting forever.
            host.async().refuseNext();
            step(1, 100);
            step(2);
        }
        step(2);
        EXPECT_EQ(boxText(), c.text);
        EXPECT_EQ(boards->getStep(), puiStateOutgameMenuLeaderboards::ErrorShown);
        step(1, 52); // the box answered
        // Back on the main menu, where the next case starts its own walk to the leaderboards.
        waitFor(12);
        EXPECT_FALSE(top->isMessageBoxOpen());
        host.platform().setOnline(true);
        step(3);
    }
}

TEST_F(LeaderboardsTest, BackOnTheWaitingBoxCancelsASlowReadAndLeaves)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openBoards());
    // The next view is read over a slow network.
    slowNetwork = true;
    // The slow network starts after openBoards(), so the friends are already read and this press
    // starts the read that hangs.
    step(1, 100);
    step(10); // more than 0.8 s
    EXPECT_EQ(boxText(), "Reading the leaderboard...");
    // Counted before the press. No queued work runs while slowNetwork is set, so the drop by one
    // below can only come from the cancel.
    const size_t reads = host.async().queuedCount();
    step(1, 53);
    EXPECT_EQ(host.async().queuedCount(), reads - 1) << "the read was cancelled";
    slowNetwork = false;
    waitFor(12);
    EXPECT_FALSE(top->isMessageBoxOpen()) << "no error box after a cancel";
}
} // namespace
