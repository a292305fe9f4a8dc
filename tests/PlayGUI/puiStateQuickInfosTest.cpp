// The quick-info banner on its sample scene with the sample info messages:
// the texts it composes, a message coming in, staying its time and going
// (leaving the game state only then), messages queued during a cutscene
// shown one after another afterwards, a parked message resuming with the
// rest of its time, and the gradients that follow the text's width.
#include "PlayGUI/InGameFixture.h"

#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/GameState/pgmQuickInfo.h"
#include "Play/PlayGUI/puiStateInGame.h"
#include "Play/PlayGUI/puiStateQuickInfos.h"

#include <string>

using namespace ZendelGame;

namespace
{
class QuickInfosTest : public ZendelTest::InGameTest
{
protected:
    void SetUp() override
    {
        InGameTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(loadSampleLibrary("library_infomessage.json"));
        ASSERT_NO_FATAL_FAILURE(startPlay());
        banner = static_cast<puiStateQuickInfos*>(root->findDirectChildById(puiStateQuickInfos::kId));
        ASSERT_NE(banner, nullptr);
    }
    void park(int32_t kind) { guiMessagesPool::getInstance()->sendMessage(puiStateQuickInfos::kId, kind, 0, 0, 0); }
    void run(int count) { framesHolding(count, {}); }

    puiStateQuickInfos* banner = nullptr;
};

TEST_F(QuickInfosTest, ComposesTheTextFromTheMessageAndItsParameters)
{
    struct Case
    {
        pgmQuickInfo info;
        const char* desc;
        const char* title;
    };
    pgmQuickInfo xp("quickinfo_xp_gained");
    xp.intParams.pushBack(120);
    pgmQuickInfo known("infomessage_quests_new_quest", -1, "#Q_Intro");
    // A parameter the host has no text for is shown as it stands.
    pgmQuickInfo unknown("infomessage_quests_new_step", -1, "#NO_SUCH_KEY", u"(2/3)");
    unknown.subTitle = "#Q_Orcs";
    unknown.subTitleText.set(u"The Orc Band");
    Case cases[] = {{xp, "+120 experience", ""},
                    {known, "New quest: A Camp in the Hills", ""},
                    {unknown, "New objective: #NO_SUCH_KEY (2/3)", "The Orc Band"}};
    for (Case& c : cases)
    {
        ASSERT_TRUE(gameState->addQuickInfo(c.info));
        run(1);
        EXPECT_EQ(banner->getStep(), puiStateQuickInfos::ENTERING);
        EXPECT_EQ(shownText("lab_desc"), c.desc);
        EXPECT_EQ(shownText("lab_title"), c.title);
        if (c.title[0])
        {
            EXPECT_EQ(shownText("lab_subtitle"), "The Orc Band");
        }
        // Taken off the game state before the next case.
        run(100);
        EXPECT_EQ(banner->getStep(), puiStateQuickInfos::IDLE);
        EXPECT_EQ(gameState->getQuickInfoCount(), 0u);
    }
}

TEST_F(QuickInfosTest, MessagesQueuedInACutsceneComeOneAfterAnotherAndLeaveTheStateLast)
{
    gameState->setGameType(pgmGAcGameState::CUTSCENE);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(gameState->addQuickInfo(pgmQuickInfo("infomessage_quests_update_counter", -1, "#Q_Orcs_Hunt")));
    run(5);
    EXPECT_EQ(banner->getStep(), puiStateQuickInfos::IDLE);
    EXPECT_EQ(shownText("lab_desc"), "");

    gameState->setGameType(pgmGAcGameState::EXPLORE);
    run(1);
    ASSERT_TRUE(host.gui().findShown("scn_main"));
    EXPECT_EQ(host.gui().animation(host.gui().findShown("scn_main")), "Enter");
    EXPECT_EQ(shownText("lab_desc"), "Objective updated: Hunt the orcs");
    // Entering 0.3 s, shown 3 s: still the first message, still in the list.
    run(30);
    EXPECT_EQ(banner->getStep(), puiStateQuickInfos::SHOWN);
    EXPECT_EQ(gameState->getQuickInfoCount(), 3u);
    run(5);
    EXPECT_EQ(banner->getStep(), puiStateQuickInfos::LEAVING);
    EXPECT_EQ(host.gui().animation(host.gui().findShown("scn_main")), "Leave");
    EXPECT_EQ(gameState->getQuickInfoCount(), 2u);
    run(120);
    EXPECT_EQ(gameState->getQuickInfoCount(), 0u);
    EXPECT_EQ(banner->getStep(), puiStateQuickInfos::IDLE);
    EXPECT_FALSE(host.gui().findShown("lab_desc"));
}

TEST_F(QuickInfosTest, TheQueueKeepsItsOrderAndReusesTheRecordsOfMessagesGone)
{
    pgmQuickInfo first("infomessage_quests_new_quest", 7, "#Q_Intro", u"first");
    first.subTitle = "#Q_Orcs";
    pgmQuickInfo second("infomessage_quests_update_counter", -1, "#Q_Orcs_Hunt");
    pgmQuickInfo third("quickinfo_xp_gained", 120);
    auto queued = [&]
    {
        std::string ids;
        for (const auto* node = gameState->getQuickInfos().getHead(); node; node = node->next)
        {
            const pgmQuickInfo& info = node->value;
            ids += std::string(info.infoMessageId.c_str()) + ":" + std::to_string(info.intParams.getCount()) + ":" +
                   (info.locParam.isEmpty() ? "" : info.locParam.c_str()) + ":" + std::to_string(info.textParam.len()) +
                   ":" + std::to_string(info.subTitle.len()) + " ";
        }
        return ids;
    };
    const std::string expected = "infomessage_quests_new_quest:1:#Q_Intro:5:7 "
                                 "infomessage_quests_update_counter:0:#Q_Orcs_Hunt:0:0 quickinfo_xp_gained:1::0:0 ";
    // The records of the messages gone are written over whole: no part of
    // an earlier message shows through. The records were made with the game
    // state: messages coming and going ask for no block.
    const uint64_t blocks = host.memory().allocationCount();
    for (int round = 0; round < 3; ++round)
    {
        for (pgmQuickInfo* info : {&first, &second, &third})
            ASSERT_TRUE(gameState->addQuickInfo(*info));
        EXPECT_EQ(queued(), expected) << round;
        if (round < 2)
            for (int i = 0; i < 3; ++i)
                gameState->popQuickInfo();
    }
    EXPECT_EQ(host.memory().allocationCount(), blocks);
    gameState->popQuickInfo();
    ASSERT_TRUE(gameState->addQuickInfo(second));
    EXPECT_EQ(queued(), "infomessage_quests_update_counter:0:#Q_Orcs_Hunt:0:0 quickinfo_xp_gained:1::0:0 "
                        "infomessage_quests_update_counter:0:#Q_Orcs_Hunt:0:0 ");
}

TEST_F(QuickInfosTest, AParkedMessageIsHiddenAndResumesWithTheRestOfItsTime)
{
    ASSERT_TRUE(gameState->addQuickInfo(pgmQuickInfo("infomessage_quests_new_quest", -1, "#Q_Intro")));
    run(20);
    ASSERT_EQ(banner->getStep(), puiStateQuickInfos::SHOWN);
    const float left = banner->getRemaining();

    park(puiStateQuickInfos::kPark);
    run(100);
    EXPECT_EQ(banner->getStep(), puiStateQuickInfos::PARKED);
    EXPECT_FALSE(host.gui().findShown("lab_desc"));
    EXPECT_EQ(gameState->getQuickInfoCount(), 1u);

    park(puiStateQuickInfos::kUnpark);
    run(1);
    EXPECT_EQ(banner->getStep(), puiStateQuickInfos::ENTERING);
    EXPECT_EQ(shownText("lab_desc"), "New quest: A Camp in the Hills");
    run(5);
    EXPECT_EQ(banner->getStep(), puiStateQuickInfos::SHOWN);
    // The rest of its time, not a new start.
    EXPECT_LE(banner->getRemaining(), left);
    EXPECT_GT(banner->getRemaining(), left - 0.5f);
}

TEST_F(QuickInfosTest, OnlyThePointsAndSimpleVisualsStretchTheirGradients)
{
    // "+120 experience" is 15 glyphs of 10 units: 210 narrower than the
    // label's 360, so the gradients lose 210 and move 210 to the right.
    pgmQuickInfo xp("quickinfo_xp_gained");
    xp.intParams.pushBack(120);
    ASSERT_TRUE(gameState->addQuickInfo(xp));
    run(1);
    EXPECT_EQ(host.gui().visual(banner->getBanner().getHandle()), "XuiLabel_quick_info_points");
    for (const char* name : {"img_gradientup", "img_gradientdown"})
    {
        const Zendel::zdiGuiHandle image = host.gui().findShown(name);
        EXPECT_FLOAT_EQ(host.gui().getWidth(image), 190.0f) << name;
        float position[3];
        host.gui().getPosition(image, position);
        EXPECT_FLOAT_EQ(position[0], 210.0f) << name;
    }
    run(100);
    // The quest messages keep the plain visual and their gradients.
    ASSERT_TRUE(gameState->addQuickInfo(pgmQuickInfo("infomessage_quests_new_quest", -1, "#Q_Intro")));
    run(1);
    EXPECT_EQ(host.gui().visual(banner->getBanner().getHandle()), "XuiLabel_quick_info");
}
} // namespace
