// The credits on their sample scene "gui_outgame_credits.gui" and the sample
// credits library: the lines made from the pages (headers, text lines, list
// lines, line breaks of the texts), the roll on the ring of 34 labels with
// its delays, the player slowing it down, and the return to the options
// menu once the last label has finished (or on back); opened by the game's
// credits command during play, the end of the roll ends the game and leads
// to the main menu.
#include "PlayGUI/GuiFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameGUI/guiChildStateQueue.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGUI/puiGuiManager.h"
#include "Play/PlayGUI/puiStateLoadingScreen.h"
#include "Play/PlayGUI/puiStateOutgameMenuCredits.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchCredits.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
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
class CreditsTest : public ZendelTest::GuiTest
{
protected:
    void TearDown() override
    {
        destroyInterface();
        libraries.reset();
        GuiTest::TearDown();
    }
    // The credits library from a source text.
    void loadCredits(const std::string& text)
    {
        ZendelHost::LibrarySource source;
        std::vector<uint8_t> file;
        ASSERT_TRUE(source.compile(text, "library_credits.json", file)) << source.error();
        libraries = std::make_unique<ZendelHost::LibraryServiceManager>(host.libraries());
        ASSERT_TRUE(libraries->loadLibraryImage(file.data(), uint32_t(file.size())));
    }
    void loadSampleCredits()
    {
        std::ifstream in(std::string(ZENDEL_DATA_SOURCES) + "/library_credits.json", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        ASSERT_NO_FATAL_FAILURE(loadCredits(text.str()));
    }
    // The interface up, the options menu shown, then the credits asked for.
    void start()
    {
        ASSERT_NO_FATAL_FAILURE(showOptionsMenu());
        guiMessagesPool::getInstance()->postMessage(puiStateTop::kId, 9, puiStateOutgameMenuCredits::kId, 0, 0);
        for (int i = 0; i < 20 && !credits->isMain(); ++i)
            roll(1);
        ASSERT_TRUE(credits->isMain());
    }
    void showOptionsMenu()
    {
        ASSERT_NO_FATAL_FAILURE(loadInterfaceData());
        createInterface();
        top = puiStateTop::getInstance();
        ASSERT_NE(top, nullptr);
        top->addChild(CommonCore::create<ZendelTest::InstantScreen>("Test\\probe", 1, 15, "CreditsMenuProbe"));
        ASSERT_NO_FATAL_FAILURE(openInterface());
        // The start screen leads to the main menu, which opens the options.
        for (int i = 0; i < 30 && current() != 12; ++i)
            roll(1);
        guiMessagesPool::getInstance()->postMessage(puiStateTop::kId, 9, 15, 0, 0);
        for (int i = 0; i < 20 && current() != 15; ++i)
            roll(1);
        credits = static_cast<puiStateOutgameMenuCredits*>(top->findDirectChildById(puiStateOutgameMenuCredits::kId));
        ASSERT_NE(credits, nullptr);
        ASSERT_EQ(current(), 15);
    }
    // Frames of 0.1 s with their game step; a command held through all of them.
    void roll(int count, int32_t command = 0)
    {
        for (int i = 0; i < count; ++i)
        {
            host.beginInputFrame(nullptr, 0);
            if (command)
                host.input().setKeyState(command, true);
            host.advanceTime(0.1);
            gcoFrameData data;
            data.time = *host.getTime();
            data.durations[0] = data.durations[1] = 0.1f;
            puiGuiManager::getInstance()->update(&data);
            host.async().runPending();
        }
    }
    int32_t current() const
    {
        const guiState* screen = top->getScreenQueue().current();
        return screen ? screen->getId() : 0;
    }
    std::vector<std::string> lines() const
    {
        static const char* const kinds[] = {"H ", "T ", "L "};
        std::vector<std::string> out;
        for (const auto& line : credits->getLines())
            out.push_back(kinds[line.kind] + ZendelTest::narrowText(line.text.c_str()));
        return out;
    }

    std::unique_ptr<ZendelHost::LibraryServiceManager> libraries;
    puiStateTop* top = nullptr;
    puiStateOutgameMenuCredits* credits = nullptr;
};

TEST_F(CreditsTest, PagesBecomeHeadersTextLinesAndListLines)
{
    ASSERT_NO_FATAL_FAILURE(loadSampleCredits());
    ASSERT_NO_FATAL_FAILURE(start());
    // The list texts end their lines with CR LF or LF alone: no empty lines.
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"H Zendel", "T Game design", "L Ada Arden", "L Ben Brook", "L Cora Cole",
                                        "H Music", "T Composer: Dana Dell", "L Eli Ennis", "L Fay Ford"}));
    // The first line is on screen at once, with the header's look.
    const puiCreditLabel& first = credits->getSlot(0);
    EXPECT_TRUE(host.gui().isVisible(first.control));
    EXPECT_EQ(host.gui().visual(first.label), "XuiLabel_themed");
    EXPECT_EQ(ZendelTest::narrowText(host.gui().getText(first.label)), "Zendel");
    EXPECT_TRUE(host.gui().isAnimationPlaying(first.visual));
    EXPECT_EQ(host.gui().animation(first.visual), "Start_Credits");
}

TEST_F(CreditsTest, TheCreditsRollToTheirEndAndReturnToTheOptions)
{
    ASSERT_NO_FATAL_FAILURE(loadSampleCredits());
    ASSERT_NO_FATAL_FAILURE(start());
    // Header 1.5 s, then text lines 0.5 s, list lines 0.45 s, 1 s more before a header.
    roll(14); // 1.4 s: still the header alone
    EXPECT_EQ(credits->getNextLine(), 1);
    roll(2);
    EXPECT_EQ(credits->getNextLine(), 2);
    EXPECT_EQ(host.gui().visual(credits->getSlot(1).label), "XuiLabel_big_left_center_enable_focus");
    roll(6);
    EXPECT_EQ(host.gui().visual(credits->getSlot(2).label), "XuiLabel_normal_left_center_enable");
    int frames = 0;
    while (credits->isMain() && frames < 400)
    {
        roll(1);
        ++frames;
    }
    EXPECT_EQ(credits->getNextLine(), 9) << "every line was shown";
    roll(8);
    EXPECT_EQ(current(), 15);
    EXPECT_FALSE(credits->isOpen());
    EXPECT_TRUE(credits->getLines().isEmpty()) << "the lines go with the screen";
}

TEST_F(CreditsTest, HoldingUpStopsTheRollAndBackLeavesAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(loadSampleCredits());
    ASSERT_NO_FATAL_FAILURE(start());
    roll(30, 54); // held up: the next line never comes
    EXPECT_EQ(credits->getNextLine(), 1);
    // Held, the roll ran backwards: the header's wait grew by a frame's time
    // each frame; it goes on from there.
    const float held = credits->getDelay();
    EXPECT_GT(held, 1.5f);
    roll(1, 55); // down runs twice as fast
    EXPECT_FLOAT_EQ(credits->getDelay(), held - 0.2f);
    roll(1, 111);
    roll(15);
    EXPECT_EQ(current(), 15);
}

TEST_F(CreditsTest, MoreLinesThanLabelsReuseTheOldestLabel)
{
    ASSERT_NO_FATAL_FAILURE(loadCredits(R"({"library": "library_credits.zli", "pliLibraryCredits": {"pages": [)"
                                        R"({"creditsHeader": " Team", "creditsText": "#TEST_CREDITS_LIST"}]}})"));
    ASSERT_NO_FATAL_FAILURE(loadInterfaceData());
    std::u16string names;
    for (int i = 0; i < 40; ++i)
        for (char ch : "Name " + std::to_string(i) + "\n")
            names.push_back(static_cast<char16_t>(ch));
    host.localization().setText("#TEST_CREDITS_LIST", names);
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_EQ(credits->getLines().getCount(), 41);
    EXPECT_EQ(ZendelTest::narrowText(host.gui().getText(credits->getSlot(0).label)), "Team")
        << "one leading space dropped";
    while (credits->getNextLine() < 36)
        roll(1);
    // Line 35 went to slot 35 mod 34 = 1, and the ring goes on from there.
    EXPECT_EQ(credits->getNextSlot(), 2);
    EXPECT_EQ(ZendelTest::narrowText(host.gui().getText(credits->getSlot(1).label)), "Name 34");
}

TEST_F(CreditsTest, WithoutACreditsLibraryTheScreenLeavesAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(showOptionsMenu());
    guiMessagesPool::getInstance()->postMessage(puiStateTop::kId, 9, puiStateOutgameMenuCredits::kId, 0, 0);
    roll(12);
    EXPECT_EQ(current(), 15);
}

// The game's credits command opens the credits over the game; their end ends
// the game: the loading screen waits for the session's end, then the main
// menu opens.
TEST_F(CreditsTest, TheGamesCreditsCommandRollsTheCreditsThenEndsTheGameOnTheMainMenu)
{
    ASSERT_NO_FATAL_FAILURE(loadSampleCredits());
    ASSERT_NO_FATAL_FAILURE(showOptionsMenu());
    ZendelHost::World& world = host.scene().createWorld("valley");
    host.scene().setCurrentWorld(&world);
    ASSERT_TRUE(pliComAction_LaunchCredits::execute(nullptr, pliCommandContext(nullptr, nullptr, nullptr)));
    for (int i = 0; i < 20 && !credits->isMain(); ++i)
        roll(1);
    ASSERT_TRUE(credits->isMain());
    EXPECT_EQ(current(), puiStateOutgameMenuCredits::kId);
    EXPECT_EQ(credits->getLines().getCount(), 9);

    auto* loading = static_cast<puiStateLoadingScreen*>(top->findDirectChildById(puiStateLoadingScreen::kId));
    ASSERT_NE(loading, nullptr);
    for (int i = 0; i < 400 && !loading->isOpen(); ++i)
        roll(1);
    EXPECT_EQ(credits->getNextLine(), 9) << "the roll ran to its end";
    ASSERT_TRUE(loading->isOpen()) << "the end of the roll ends the game";
    roll(20);
    EXPECT_TRUE(loading->isMain()) << "waits for the end of the game";
    EXPECT_FALSE(credits->isOpen());
    // The session manager's end of the game: the flag set, the world gone.
    *loading->getEndDoneFlag() = true;
    host.scene().setCurrentWorld(nullptr);
    host.scene().destroyWorld(world);
    for (int i = 0; i < 30 && current() != 12; ++i)
        roll(1);
    EXPECT_EQ(current(), 12) << "the main menu";
    roll(10);
    EXPECT_FALSE(loading->isOpen());
    EXPECT_TRUE(top->findDirectChildById(12)->isMain());
}
} // namespace
