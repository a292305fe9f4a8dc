// The GUI manager's frame and events, the top state's pause count, cursor and
// mixer rule, the screen base's open and close events and timed info box,
// and the text helpers, on the real classes and the stand-in host.
#include "PlayGUI/GuiFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdStringUtil.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGUI/puiGuiManager.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiReplaceValueTags.h"
#include "Play/PlayGUI/puiState.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayMain/pmaMixerSnapshotManager.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// The log outlives each test's fixture object, so SetUp has to clear it or entries of an earlier
// test would be counted.
std::vector<std::string>& managerLog()
{
    static std::vector<std::string> log;
    return log;
}

// A screen on the screen base: opens and closes at once, notes its messages.
class ProbeScreen : public ZendelTest::InstantScreen
{
public:
    ProbeScreen(int32_t id, const char* name) : InstantScreen(id, name) {}
    void onMessage(const guiMessage& message) override
    {
        // An entry is the receiver's id, a colon and the message kind: kind 1 reaching the
        // tutorial probe gives "101:1". Tests compare whole entries.
        managerLog().push_back(std::to_string(getId()) + ":" + std::to_string(message.kind));
        puiState::onMessage(message);
    }
    // Lets a probe that was never opened log its messages too; the game event test relies on this,
    // as it doesn't open the tutorial probe.
    void onMessageWhileClosed(const guiMessage& message) override { onMessage(message); }
};

std::string narrowWide(const CommonCore::zdUniString& text)
{
    CommonCore::zdString out;
    CommonCore::zdStringUtil::fromUniString(text.c_str(), out);
    // c_str() may be null, and a std::string can't be built from null.
    return out.c_str() ? out.c_str() : "";
}

class GuiManagerTest : public ZendelTest::GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        managerLog().clear();
        ASSERT_NO_FATAL_FAILURE(loadInterfaceData());
        createInterface();
        pmaMixerSnapshotManager::setInstance(pmaMixerSnapshotManager::create());
        top = puiStateTop::getInstance();
        // The ids and names matter here: the streaming flag opens the screen with id 32, and the
        // pause probe's name is what its opening event carries. All three probes join before the
        // manager loads and opens the tree.
        streaming = add(32, "StreamingProbe");
        tutorial = add(101, "TutorialProbe");
        pause = add(99, "puiStatePauseMenu");
        manager = puiGuiManager::getInstance();
        manager->loadInterface();
        manager->openInterface();
    }
    void TearDown() override
    {
        pmaMixerSnapshotManager::destroyInstance();
        GuiTest::TearDown();
    }
    ProbeScreen* add(int32_t id, const char* name)
    {
        auto* screen = CommonCore::create<ProbeScreen>("Test\\probe", 1, id, name);
        top->addChild(screen);
        return screen;
    }
    // Unlike GuiTest::frames, this sets the streaming flag and leaves the durations at their
    // defaults. Each call moves the host's clock by 0.1 s, which the timed box test counts on.
    void frame(bool streamingFlag = false)
    {
        host.advanceTime(0.1);
        gcoFrameData data;
        data.time = *host.getTime();
        data.streaming = streamingFlag ? 1 : 0;
        manager->update(&data);
        host.async().runPending();
    }
    puiStateTop* top = nullptr;
    puiGuiManager* manager = nullptr;
    ProbeScreen* streaming = nullptr;
    ProbeScreen* tutorial = nullptr;
    ProbeScreen* pause = nullptr;
};

TEST_F(GuiManagerTest, TheStartScreenIsTheFirstScreenAndTheMenuMixerStateIsAppliedOnce)
{
    frame();
    EXPECT_EQ(host.gui().topScene(), "gui_outgame_start.gui");
    EXPECT_EQ(top->getScreenQueue().current()->getId(), 11);
    EXPECT_TRUE(top->isMenuSnapshotActive());
    // A copy, so its size still tells the state before the second switch when the two are compared
    // below.
    const auto snapshots = host.mixerSnapshots();
    ASSERT_FALSE(snapshots.empty());
    EXPECT_EQ(snapshots.back().first, "menu");
    // Switching again without a world applies nothing new.
    guiMessagesPool::getInstance()->postMessage(1, 9, 11, 0, 0);
    frame();
    EXPECT_EQ(host.mixerSnapshots().size(), snapshots.size());
}

TEST_F(GuiManagerTest, TheStreamingScreenFollowsTheFrameFlag)
{
    frame();
    EXPECT_FALSE(streaming->isOpen());
    frame(true);
    EXPECT_TRUE(streaming->isOpen());
    // Main is checked only after a second flagged update, which gives the probe's updateOpening
    // time to move it on from opening.
    frame(true);
    EXPECT_TRUE(streaming->isMain());
    frame(false);
    EXPECT_FALSE(streaming->isOpen()) << "asked to close, and closed within the frame's update";
}

// Entering play reads the host's time record: its streaming flag opens or
// closes the same screen, and the time callers read is the record's first field.
TEST_F(GuiManagerTest, TheHostsTimeRecordOpensAndClosesTheStreamingScreen)
{
    frame();
    host.setTime(12.5);
    EXPECT_EQ(*host.getTime(), 12.5);
    host.setStreaming(true);
    // Called directly, with no frame in between, so the screen has to open within the call itself.
    top->applyHostStatus(host.getTime());
    EXPECT_TRUE(streaming->isOpen());
    top->applyHostStatus(host.getTime());
    EXPECT_TRUE(streaming->isOpen()) << "an open screen is not opened again";
    host.setStreaming(false);
    top->applyHostStatus(host.getTime());
    // No update has run since the request, so a screen still closing is as good as a closed one;
    // the next frame has to finish it.
    EXPECT_TRUE(streaming->isClosing() || !streaming->isOpen());
    frame();
    EXPECT_FALSE(streaming->isOpen());
    // A null record is accepted and leaves the closed screen closed.
    top->applyHostStatus(nullptr);
    EXPECT_FALSE(streaming->isOpen());
}

TEST_F(GuiManagerTest, GameEventsOfTheFollowedKindsReachEveryStateAsKind1)
{
    struct Case
    {
        int32_t kind, code;
        bool forwarded;
    };
    // Each row is kind, code and whether the event is passed on. The rows sit on both sides of the
    // limits: kind 2 passes with code 8 but not 9, kind 3 with 10 but not 11, and kind 1 with code
    // 7 not at all.
    const Case cases[] = {{4, 0, true}, {5, 33, true}, {2, 7, true},   {2, 8, true}, {2, 9, false},
                          {3, 7, true}, {3, 10, true}, {3, 11, false}, {1, 7, false}};
    for (const Case& c : cases)
    {
        // Emptied for each row, so that an entry left by an earlier event can't count as heard.
        managerLog().clear();
        gcoGameEvent event;
        event.kind = c.kind;
        event.code = c.code;
        uint8_t flag = 1;
        // param2 carries the address of a local flag, which stays valid as the event is handled
        // inside the call.
        event.param2 = reinterpret_cast<intptr_t>(&flag);
        manager->onGameEvent(&event);
        // The tutorial probe stands for the states of the tree: it is closed, and nothing
        // addresses it by id.
        const bool heard = std::find(managerLog().begin(), managerLog().end(), "101:1") != managerLog().end();
        EXPECT_EQ(heard, c.forwarded) << c.kind << "/" << c.code;
    }
    EXPECT_GE(host.cursor().resets(), 1) << "{3, 7} and {3, 8} with its flag set reset the cursor";
}

TEST_F(GuiManagerTest, MenuPausesCountAndDriveTheCursor)
{
    frame();
    EXPECT_EQ(top->getMenuPauseCount(), 1) << "the top state's own, from its first update";
    EXPECT_TRUE(host.cursor().menuMode());
    EXPECT_FALSE(host.cursor().hidden());
    top->requestMenuPause(true, true, 0);
    EXPECT_EQ(top->getMenuPauseCount(), 2);
    // Three releases against a count of 2 give 1, then 0, and the third changes nothing.
    top->requestMenuPause(false, true, 0);
    top->requestMenuPause(false, true, 0);
    top->requestMenuPause(false, true, 0);
    EXPECT_EQ(top->getMenuPauseCount(), 0) << "never below 0";
    EXPECT_FALSE(host.cursor().menuMode());
    EXPECT_TRUE(host.cursor().hidden());
    host.gui().setPlatform(1);
    // The same first argument, false, that releases a pause; on platform 1 the cursor is in menu
    // mode all the same.
    top->applyCursorRule(false, true, 0);
    EXPECT_TRUE(host.cursor().menuMode()) << "a console is always in menu mode";
    host.cursor().setAllowed(false);
    // Here the first argument is true, so the cursor is hidden because it isn't allowed and not
    // for want of a menu.
    top->applyCursorRule(true, true, 0);
    EXPECT_TRUE(host.cursor().hidden()) << "a platform without cursor hides it";
}

TEST_F(GuiManagerTest, ScreensPostTheirOpenAndCloseEventsAndReportTimedBoxes)
{
    frame();
    frame(); // the start screen has opened
    // Drops the start screen's own events, so that the pause probe's opening must be the single
    // one counted below.
    host.clearPostedEvents();
    pause->open();
    frame();
    ASSERT_TRUE(pause->isMain());
    ASSERT_EQ(host.postedEvents().size(), 1u);
    EXPECT_EQ(host.postedEvents()[0].code, 47);
    EXPECT_STREQ(reinterpret_cast<const char*>(host.postedEvents()[0].param0), "puiStatePauseMenu");

    // A box awaiting {5, 47, "puiStatePauseMenu"}: another screen's opening does not end it.
    tutorial->open();
    frame();
    // The box ends only when both the code, 47, and the name match. The end shows as a message of
    // kind 89, which the tutorial probe logs.
    streaming->showBoxUntilEvent("ctrl_none", "#GUI_TERM_OK", "#GUI_TERM_OK", 47, "puiStatePauseMenu");
    managerLog().clear();
    // The first name has the right code but belongs to another screen, the second matches both, so
    // one "101:89" is expected for the two events.
    for (const char* name : {"puiStateOther", "puiStatePauseMenu"})
    {
        gcoGameEvent event;
        event.kind = 5;
        event.code = 47;
        event.param0 = reinterpret_cast<intptr_t>(name);
        streaming->open();
        // Handed straight to the probe instead of through the pool, so the local event and its
        // name are still alive when they are read.
        streaming->onMessage(guiMessage(1, 32, 0, 0, reinterpret_cast<intptr_t>(&event)));
    }
    EXPECT_EQ(std::count(managerLog().begin(), managerLog().end(), "101:89"), 1);

    // A timed box of 0.3 s: kind 89 on every update after the time has passed.
    frame();
    managerLog().clear();
    pause->showBox("ctrl_none", "#GUI_TERM_OK", "#GUI_TERM_OK", 0.3);
    // Six updates take the clock to 0.6 s after showBox. The count is of messages the tutorial
    // probe has received by then, not of updates past 0.3 s.
    for (int i = 0; i < 6; ++i)
        frame();
    EXPECT_EQ(std::count(managerLog().begin(), managerLog().end(), "101:89"), 2) << "updates at 0.4 s and 0.5 s";

    // Closing with the box shown: {5, 48} and kind 90.
    host.clearPostedEvents();
    managerLog().clear();
    pause->requestClose();
    frame();
    EXPECT_FALSE(pause->isOpen());
    ASSERT_FALSE(host.postedEvents().empty());
    // The posted events were cleared before the request, so the first entry has to come from this
    // closing.
    EXPECT_EQ(host.postedEvents()[0].code, 48);
    EXPECT_EQ(std::count(managerLog().begin(), managerLog().end(), "101:90"), 1);
}

TEST_F(GuiManagerTest, OneMenuBackgroundAtATime)
{
    // These probes join after the interface was opened; setMenuBackground still finds them. 1 and
    // 2 each choose a background and 0 chooses none.
    ProbeScreen* outgame = add(25, "OutgameBackgroundProbe");
    ProbeScreen* ingame = add(39, "IngameBackgroundProbe");
    EXPECT_TRUE(top->isBackgroundClosed(1));
    top->setMenuBackground(1);
    frame();
    EXPECT_TRUE(top->isMenuBackgroundOpen(1));
    // Changing from 1 to 2 is given two frames, because the old background has to be closed before
    // the new one is up.
    top->setMenuBackground(2);
    frame();
    frame(); // the out-game background gives back its scene's resources first
    EXPECT_TRUE(top->isBackgroundClosed(1));
    EXPECT_TRUE(top->isMenuBackgroundOpen(2));
    top->setMenuBackground(0);
    frame();
    frame();
    EXPECT_TRUE(top->isBackgroundClosed(1) && top->isBackgroundClosed(2));
    EXPECT_FALSE(outgame->isOpen() || ingame->isOpen());
    // This fixture makes no level world, unlike InGameTest, so there is no game state to find.
    EXPECT_EQ(puiGetGameState(), nullptr) << "no world";
}

TEST_F(GuiManagerTest, TheDebugOverlayAndTheStateLookupProperties)
{
    frame();
    manager->setDebugDraw(true);
    frame();
    const auto& texts = host.debugDraw().screenTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, "-|St 'puiStateTop', ID '1', Stage:'MAIN' |");
    EXPECT_EQ(texts[1].x, 50.0f);
    // The lookup returns nothing itself; it stores its result in the manager, where getFoundState
    // reads it.
    manager->findStateById(11);
    ASSERT_NE(manager->getFoundState(), nullptr);
    EXPECT_STREQ(manager->getFoundState()->getName(), "puiStateOutgameMenuStart");
    manager->findStateById(-1);
    EXPECT_EQ(manager->getFoundState()->getId(), 11) << "-1 leaves the found state";
}

TEST_F(GuiManagerTest, TextsTakeThePlatformVariantsAndTheirTags)
{
    host.localization().setText("#A_KEY", "plain");
    host.localization().setText("#A_KEY_PC", "pc");
    host.localization().setText("#OTHER", "other");
    // A key ends at the bracket or full stop, which stay in the text. #A_KEY takes its _PC text,
    // #OTHER has no variant and takes its plain one, and the unknown #MISSING and both @NULL forms
    // stay as written.
    CommonCore::zdUniString text(u"[#A_KEY]. #OTHER. #MISSING @NULL @null #OTHER");
    puiLocalizeText(text);
    EXPECT_EQ(narrowWide(text), "[pc]. other. #MISSING @NULL @null other");
    // With platform 1 the _PC text no longer applies, so the same key gives "plain".
    host.gui().setPlatform(1);
    text.set(u"#A_KEY");
    puiLocalizeText(text);
    EXPECT_EQ(narrowWide(text), "plain");
    text.set(u"@NULL");
    puiLocalizeText(text);
    EXPECT_EQ(narrowWide(text), "@NULL");

    CommonCore::zdVector<CommonCore::zdUniString> values;
    // Tag numbers start at 1 and case is ignored, so @value1 takes the first value, "3". With one
    // value in the list @VALUE2 has none and stays in the text.
    values.pushBack(CommonCore::zdUniString(u"3"));
    text.set(u"@value1 and @VALUE2");
    puiReplaceNumberedTags(text, u"@VALUE", values);
    EXPECT_EQ(narrowWide(text), "3 and @VALUE2");
    text.set(u"@Actor meets @ACTOR");
    puiReplaceActorTag(text, CommonCore::zdUniString(u"Mira"));
    EXPECT_EQ(narrowWide(text), "Mira meets Mira");
}

TEST_F(GuiManagerTest, ARowOfLabelsIsSpacedEvenly)
{
    // Each control is 80 wide, but the texts of 5, 6 and 7 letters measure 50, 60 and 70, and the
    // spacing goes by the texts.
    host.gui().addSceneText("row.gui", R"({"controls": [
        {"name": "a", "kind": "label", "position": [100, 5], "size": [80, 20], "text": "xxxxx"},
        {"name": "b", "kind": "label", "position": [150, 5], "size": [80, 20], "text": "xxxxxx"},
        {"name": "c", "kind": "label", "position": [320, 5], "size": [80, 20], "text": "xxxxxxx"}]})");
    const Zendel::zdiGuiHandle scene = host.gui().loadScene("row.gui");
    guiControlItem items[3] = {guiControlItem(host.gui().findControl("a", scene)),
                               guiControlItem(host.gui().findControl("b", scene)),
                               guiControlItem(host.gui().findControl("c", scene))};
    puiDistributeControls(items, 3); // widths 50, 60, 70 between 100 and 400
    float at[3];
    std::vector<float> xs;
    for (guiControlItem& item : items)
    {
        host.gui().getPosition(item.getHandle(), at);
        xs.push_back(at[0]);
    }
    // The row runs from the first control's left edge, 100, to the last one's right edge, 320 + 80
    // = 400. The texts fill 180 of these 300, leaving 120 for two gaps of 60. So b starts at 100 +
    // 50 + 60 = 210 and c at 210 + 60 + 60 = 330, and c's text ends at 400.
    EXPECT_EQ(xs, (std::vector<float>{100.0f, 210.0f, 330.0f}));
}
} // namespace
