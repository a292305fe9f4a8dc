// The top state's message boxes on the sample scene "gui_message_box.gui",
// driven as a player would: every layout answered by an input command and by
// a click on its button, the answer arriving as message kind 97 with the
// box's id; the boxes stacking, the countdown running out, and the box
// opening and closing with its scene's animations.
#include "PlayGUI/GuiFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGUI/puiGuiManager.h"
#include "Play/PlayGUI/puiMessageBoxDesc.h"
#include "Play/PlayGUI/puiStateMessageBox.h"
#include "Play/PlayGUI/puiStateTop.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
constexpr int32_t kAsker = 200;

// The answers that reached the asking screen: {kind, param1, param3}.
std::vector<std::vector<intptr_t>>& boxAnswers()
{
    static std::vector<std::vector<intptr_t>> answers;
    return answers;
}

class BoxAsker : public guiState
{
public:
    BoxAsker() : guiState("BoxAsker", kAsker) {}
    void updateOpening(const gcoFrameData*) override {}
    void updateOpen(const gcoFrameData*) override {}
    void updateClosing(const gcoFrameData*) override {}
    void onMessageWhileClosed(const guiMessage& message) override
    {
        if (message.kind == 97 || message.kind == 98)
            boxAnswers().push_back({message.kind, message.param1, message.param3});
    }
};

class MessageBoxTest : public ZendelTest::GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        boxAnswers().clear();
        ASSERT_NO_FATAL_FAILURE(loadInterfaceData());
        createInterface();
        top = puiStateTop::getInstance();
        ASSERT_NE(top, nullptr);
        top->addChild(CommonCore::create<BoxAsker>("Test\\asker", 1));
        ASSERT_NO_FATAL_FAILURE(openInterface());
        frames(2);
        ASSERT_TRUE(host.gui().refusals().empty()) << host.gui().refusals().front();
    }
    int32_t show(int32_t layout)
    {
        const int32_t id = top->showSimpleMessageBox(layout, "#GUI_OUTGAME_MENU_EXIT_CONFIRM", kAsker,
                                                     "#GUI_MESSAGE_BOX_TITLE_WARNING");
        frames(2); // opened, then shown on its first open frame
        return id;
    }
    puiStateTop* top = nullptr;
};

TEST_F(MessageBoxTest, EveryLayoutAnswersItsCommandsAsKind97WithTheBoxId)
{
    struct Case
    {
        int32_t layout;
        int32_t command;
        intptr_t answer;
    };
    const Case cases[] = {
        {1, 52, 1}, {1, 53, 1},  {2, 52, 1}, {2, 53, 2}, {3, 52, 1},  {3, 111, 2}, {4, 110, 1},
        {4, 53, 1}, {4, 135, 6}, {5, 52, 3}, {5, 53, 4}, {5, 136, 2}, {6, 52, 3},  {6, 53, 4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("layout " + std::to_string(c.layout) + " command " + std::to_string(c.command));
        boxAnswers().clear();
        const int32_t id = show(c.layout);
        ASSERT_EQ(id, 5);
        frames(1, c.command);
        ASSERT_EQ(boxAnswers().size(), 1u);
        EXPECT_EQ(boxAnswers()[0], (std::vector<intptr_t>{97, c.answer, id}));
        frames(5);
        EXPECT_FALSE(top->isMessageBoxOpen());
    }
    // In pad mode the inventory box does not take MENU_CANCEL.
    host.gui().setInputDevice(1);
    boxAnswers().clear();
    show(4);
    frames(1, 53);
    EXPECT_TRUE(boxAnswers().empty());
    frames(1, 52);
    EXPECT_EQ(boxAnswers().size(), 1u);
}

TEST_F(MessageBoxTest, EveryButtonAnswersWhenClicked)
{
    struct Case
    {
        int32_t layout;
        const char* button;
        intptr_t answer;
    };
    const Case cases[] = {
        {1, "but_message_box_button_ok", 1},     {2, "but_message_box_button_cancel", 2},
        {3, "but_message_box_button_ok", 1},     {4, "but_message_box_button_inventory", 6},
        {5, "but_message_box_button_yes", 3},    {5, "but_message_box_button_no", 4},
        {5, "but_message_box_button_cancel", 2}, {6, "but_message_box_button_no", 4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.layout) + " " + c.button);
        boxAnswers().clear();
        const int32_t id = show(c.layout);
        const std::string dump = host.gui().dump();
        EXPECT_NE(dump.find("lab_message_box_title [label] \"Warning\""), std::string::npos) << dump;
        // The countdown writes its own text.
        if (c.layout != 3)
        {
            EXPECT_NE(dump.find("\"Do you really want to quit the game?\""), std::string::npos) << dump;
        }
        ASSERT_TRUE(host.gui().click(c.button)) << dump;
        frames(1);
        ASSERT_EQ(boxAnswers().size(), 1u);
        EXPECT_EQ(boxAnswers()[0], (std::vector<intptr_t>{97, c.answer, id}));
        frames(5);
    }
    // A button of another layout is not shown, so cannot be clicked.
    show(1);
    EXPECT_FALSE(host.gui().click("but_message_box_button_no"));
}

TEST_F(MessageBoxTest, TheBoxOpensAndClosesWithItsSceneAnimations)
{
    const int32_t id = show(2);
    puiStateMessageBox* box = top->getMessageBox(0);
    ASSERT_EQ(box->getId(), id);
    EXPECT_TRUE(box->isMain());
    EXPECT_EQ(host.gui().topScene(), "gui_message_box.gui");
    EXPECT_EQ(top->getMenuPauseCount(), 2) << "the top state's own count and the box's";
    frames(1, 52);
    // "Close" lasts 0.25 s: the box leaves over three frames of 0.1 s, then
    // releases its static resources.
    std::vector<int32_t> phases;
    for (int i = 0; i < 5; ++i)
    {
        phases.push_back(box->getPhase());
        frames(1);
    }
    EXPECT_EQ(phases, (std::vector<int32_t>{guiPhaseLeave, guiPhaseLeave, guiPhaseLeave, guiPhaseUnloadResources,
                                            guiPhaseInactive}));
    EXPECT_EQ(top->getMenuPauseCount(), 1);
    EXPECT_EQ(host.gui().topScene(), "gui_outgame_start.gui");

    // Shown again, the box asks no block: its keys are read where they lie.
    const uint64_t blocks = host.memory().allocationCount();
    EXPECT_EQ(top->showSimpleMessageBox(2, "#GUI_OUTGAME_MENU_EXIT_CONFIRM", kAsker, "#GUI_MESSAGE_BOX_TITLE_WARNING"),
              id);
    EXPECT_EQ(host.memory().allocationCount(), blocks);
}

// A wide text is pointed at until the box is filled, not copied: a text the
// caller composed on its stack shows without a block, an empty one hides
// the label.
TEST_F(MessageBoxTest, AWideTextShowsFromWhereItsCallerKeepsIt)
{
    const std::u16string question = u"Craft the blade?";
    const uint64_t blocks = host.memory().allocationCount();
    const int32_t id = top->showWideMessageBox(2, question.c_str(), kAsker, "#GUI_MESSAGE_BOX_TITLE_WARNING");
    ASSERT_NE(id, 0);
    EXPECT_EQ(host.memory().allocationCount(), blocks);
    puiStateMessageBox* box = top->getMessageBox(0);
    const Zendel::zdiGuiHandle label = host.gui().findControlDeep("lab_message_box_text", box->getScene());
    EXPECT_EQ(ZendelTest::narrowText(host.gui().getText(label)), "Craft the blade?");
    EXPECT_TRUE(host.gui().isVisible(label));

    struct Row
    {
        const char16_t* text;
        bool empty;
    };
    for (const Row& row : {Row{nullptr, true}, Row{u"", true}, Row{u"x", false}})
    {
        puiMessageBoxText text;
        text.pointWide(row.text);
        EXPECT_EQ(text.isEmpty(), row.empty);
        // A copy set afterwards replaces what was pointed at.
        text.setWide(u"copied");
        EXPECT_FALSE(text.isEmpty());
        EXPECT_EQ(ZendelTest::narrowText(text.wide()), "copied");
    }
}

TEST_F(MessageBoxTest, BoxesStackAndTheFifthFindsNone)
{
    EXPECT_EQ(show(1), 5);
    EXPECT_EQ(show(2), 6);
    EXPECT_EQ(show(5), 7);
    EXPECT_EQ(show(6), 8);
    EXPECT_EQ(top->showSimpleMessageBox(1, "#GUI_TERM_OK", kAsker, nullptr), 0);
    // Input reaches every open box (the tree's input walk): each answers.
    frames(1, 53);
    EXPECT_EQ(boxAnswers(), (std::vector<std::vector<intptr_t>>{{97, 1, 5}, {97, 2, 6}, {97, 4, 7}, {97, 4, 8}}));
    frames(5);
    // Once the fourth box closes the lower ones count again: the next box stands above them.
    EXPECT_FALSE(top->isMessageBoxOpen());
    EXPECT_EQ(show(1), 5);
}

TEST_F(MessageBoxTest, TheCountdownAnswersCancelWhenItRunsOut)
{
    const int32_t id = show(3);
    const double shown = *host.getTime();
    const std::string dump = host.gui().dump();
    EXPECT_NE(dump.find("within 14 seconds."), std::string::npos) << "14 whole seconds left after 0.2 s\n" << dump;
    int frame = 0;
    while (boxAnswers().empty() && frame++ < 200)
        frames(1);
    ASSERT_EQ(boxAnswers().size(), 1u);
    EXPECT_EQ(boxAnswers()[0], (std::vector<intptr_t>{97, 2, id}));
    const double waited = *host.getTime() - shown;
    EXPECT_GT(waited, 13.7);
    EXPECT_LT(waited, 14.4);
}

TEST_F(MessageBoxTest, WaitingBoxesIgnoreAnswersUntilTheirCallerClosesThem)
{
    const int32_t id = show(9);
    frames(1, 52);
    guiMessagesPool::getInstance()->sendMessage(id, puiStateMessageBox::kCloseKind, 0, 0, 0);
    frames(1);
    EXPECT_TRUE(boxAnswers().empty());
    EXPECT_TRUE(top->isMessageBoxOpen());
    top->closeWaitMessageBox(0);
    frames(5);
    EXPECT_FALSE(top->isMessageBoxOpen());

    // The network box reports back without closing, once its delay is over.
    const int32_t network = top->showSimpleMessageBox(11, "#GUI_TERM_OK", kAsker, nullptr);
    frames(3, 53);
    EXPECT_TRUE(boxAnswers().empty()) << "back before 0.8 s is ignored";
    EXPECT_NE(host.gui().topScene(), "gui_message_box.gui") << "and the box is not shown yet";
    frames(6);
    EXPECT_EQ(host.gui().topScene(), "gui_message_box.gui");
    frames(1, 53);
    ASSERT_EQ(boxAnswers().size(), 1u);
    EXPECT_EQ(boxAnswers()[0], (std::vector<intptr_t>{98, 53, network}));
    EXPECT_TRUE(top->isMessageBoxOpen());
}
} // namespace
