// The interface's state tree and message pool on real states: messages sent
// at once and posted for the next update, in order; the transition phases of
// a state whose scene animations take their authored time; children closing
// with their parent.
#include "support/HostFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Game/GameGUI/guiStateTop.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// Every message a state received: "id:kind:param1" (a closed state's marked "closed").
std::vector<std::string>& treeLog()
{
    static std::vector<std::string> log;
    return log;
}

// A panel whose opening and closing wait for its scene's "Open" and "Close".
class TreePanel : public guiState
{
public:
    TreePanel(int32_t id, const char* scene = nullptr) : guiState("TreePanel", id), m_sceneFile(scene) {}
    void load() override
    {
        if (m_sceneFile)
            if (Zendel::zdiGuiService* gui = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getGuiService))
            {
                m_scene = gui->loadScene(m_sceneFile);
                gui->prepareScene(m_scene);
            }
        guiState::load();
    }
    void startOpen() override
    {
        guiState::startOpen();
        play("Open");
    }
    void startClose() override { play("Close"); }
    void updateOpening(const gcoFrameData*) override { advanceWhenStill(); }
    void updateOpen(const gcoFrameData* frame) override { guiState::updateOpen(frame); }
    void updateClosing(const gcoFrameData*) override { advanceWhenStill(); }
    void onMessage(const guiMessage& message) override
    {
        note(message, "");
        if (message.kind == 50 && m_repost)
        {
            m_repost = false;
            guiMessagesPool::getInstance()->postMessage(getId(), 51, 0, 0, 0);
        }
        guiState::onMessage(message);
    }
    void onMessageWhileClosed(const guiMessage& message) override { note(message, " closed"); }
    bool m_repost = false;

private:
    void play(const char* name)
    {
        if (Zendel::zdiGuiService* gui = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getGuiService))
            gui->playAnimation(m_scene, name, 1.0f);
    }
    void advanceWhenStill()
    {
        Zendel::zdiGuiService* gui = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getGuiService);
        if (!gui || !gui->isAnimationPlaying(m_scene))
            nextTransitionPhase();
    }
    void note(const guiMessage& message, const char* suffix)
    {
        treeLog().push_back(std::to_string(getId()) + ":" + std::to_string(message.kind) + ":" +
                            std::to_string(message.param1) + suffix);
    }
    const char* m_sceneFile;
};

class StateTreeTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        treeLog().clear();
        host.gui().addSceneText("panel.gui", R"({"animations": {"Open": 0.5, "Close": 0.3}, "controls": []})");
        guiMessagesPool::setInstance(guiMessagesPool::create());
        top = CommonCore::create<guiStateTop>("Test\\top", 1);
        guiStateTop::setInstance(top);
    }
    void TearDown() override
    {
        guiStateTop::destroyInstance();
        guiMessagesPool::destroyInstance();
        host.async().runPending();
        HostTest::TearDown();
    }
    TreePanel* add(guiState* parent, int32_t id, const char* scene = nullptr)
    {
        auto* panel = CommonCore::create<TreePanel>("Test\\panel", 1, id, scene);
        parent->addChild(panel);
        return panel;
    }
    // One interface frame of 0.1 s, as the GUI manager runs it.
    void frame()
    {
        host.advanceTime(0.1);
        gcoFrameData data;
        data.time = *host.getTime();
        top->dispatchInput(&data);
        top->update(&data);
        guiMessagesPool::getInstance()->update();
        host.async().runPending();
    }
    guiStateTop* top = nullptr;
};

TEST_F(StateTreeTest, SentMessagesArriveAtOncePostedOnesInOrderAtTheUpdate)
{
    TreePanel* a = add(top, 10);
    add(a, 11);
    add(top, 11); // the same id again: only the first in depth-first order hears
    top->load();
    top->open();
    a->open();
    guiMessagesPool* pool = guiMessagesPool::getInstance();

    EXPECT_TRUE(pool->sendMessage(11, 40, 1, 0, 0));
    EXPECT_FALSE(pool->sendMessage(99, 40, 2, 0, 0)) << "no state of that id";
    EXPECT_EQ(treeLog(), (std::vector<std::string>{"11:40:1 closed"}));
    treeLog().clear();

    pool->postMessage(10, 41, 1, 0, 0);
    pool->postMessage(11, 41, 2, 0, 0);
    pool->postMessage(10, 50, 3, 0, 0); // its handler posts kind 51 during the update
    a->m_repost = true;
    EXPECT_TRUE(treeLog().empty()) << "posted messages wait for the update";
    pool->update();
    EXPECT_EQ(treeLog(), (std::vector<std::string>{"10:41:1", "11:41:2 closed", "10:50:3", "10:51:0"}));
    EXPECT_EQ(pool->getPendingCount(), 0);
    EXPECT_EQ(pool->getFreeCount(), guiMessagesPool::kCapacity);

    // A broadcast reaches every state, open or closed, parents first.
    treeLog().clear();
    EXPECT_FALSE(pool->sendMessageToAll(42, 0, 0, 0));
    EXPECT_EQ(treeLog(), (std::vector<std::string>{"10:42:0", "11:42:0 closed", "11:42:0 closed"}));

    // The 51st posted message is lost; after the update all records are free.
    treeLog().clear();
    for (int32_t i = 0; i < guiMessagesPool::kCapacity + 1; ++i)
        pool->postMessage(10, 43, i, 0, 0);
    EXPECT_EQ(pool->getPendingCount(), guiMessagesPool::kCapacity);
    pool->update();
    EXPECT_EQ(treeLog().size(), size_t(guiMessagesPool::kCapacity));
    EXPECT_EQ(treeLog().back(), "10:43:49");
    EXPECT_EQ(pool->getFreeCount(), guiMessagesPool::kCapacity);
}

TEST_F(StateTreeTest, OpeningAndClosingTakeTheAuthoredAnimationTimes)
{
    TreePanel* panel = add(top, 20, "panel.gui");
    TreePanel* child = add(panel, 21, "panel.gui");
    top->load();
    top->open();
    frame();
    ASSERT_TRUE(top->isOpen()) << "the plain top state stays in ENTER; its children run";

    panel->open();
    child->open();
    std::vector<int32_t> phases;
    for (int i = 0; i < 8; ++i)
    {
        frame();
        phases.push_back(panel->getPhase());
    }
    // "Open" lasts 0.5 s: ENTER for the frames before it has played out.
    EXPECT_EQ(phases, (std::vector<int32_t>{1, 1, 1, 1, 2, 2, 2, 2}));
    EXPECT_TRUE(child->isMain());

    // Closing the parent closes the child too; the parent completes only
    // once its child has, after "Close" (0.3 s) and the resource unload.
    panel->requestClose();
    EXPECT_TRUE(child->isClosing());
    phases.clear();
    std::vector<int32_t> childPhases;
    for (int i = 0; i < 8 && panel->isOpen(); ++i)
    {
        frame();
        phases.push_back(panel->getPhase());
        childPhases.push_back(child->getPhase());
    }
    EXPECT_FALSE(panel->isOpen());
    EXPECT_FALSE(child->isOpen());
    ASSERT_GE(phases.size(), 4u);
    EXPECT_EQ(phases[0], guiPhaseLeave);
    EXPECT_EQ(phases[1], guiPhaseLeave);
    EXPECT_EQ(phases.back(), guiPhaseInactive);
    EXPECT_EQ(childPhases.back(), guiPhaseInactive);
    EXPECT_EQ(host.gui().dump(), "") << "no scene is shown any more";
}

TEST_F(StateTreeTest, AStateWithoutSceneOrChildrenClosesAtOnceAfterLeave)
{
    TreePanel* bare = add(top, 30);
    TreePanel* parent = add(top, 31);
    add(parent, 32); // closed child: the parent still waits one update for it
    top->load();
    top->open();
    frame();
    bare->open();
    parent->open();
    frame();
    ASSERT_TRUE(bare->isMain() && parent->isMain());
    bare->requestClose();
    parent->requestClose();
    frame();
    EXPECT_EQ(bare->getPhase(), guiPhaseInactive);
    EXPECT_EQ(parent->getPhase(), guiPhaseWaitChildrenDeactivate);
    frame();
    EXPECT_EQ(parent->getPhase(), guiPhaseInactive);
    EXPECT_STREQ(guiState::phaseName(guiPhaseUnloadResources), "UNLOAD RESOURCES");
    EXPECT_STREQ(guiState::phaseName(7), "UNKNOWN");
}
} // namespace
