// One child at a time: the child-state queue switching, closing and
// scheduling; and the dynamic resource loading and releasing its pictures
// through the host's resource contexts.
#include "support/HostFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameGUI/guiChildStateQueue.h"
#include "Game/GameGUI/guiDynamicResource.h"
#include "Game/GameGUI/guiStateTop.h"

using namespace ZendelGame;

namespace
{
// A screen that takes two updates to close.
class QueuedScreen : public guiState
{
public:
    explicit QueuedScreen(int32_t id) : guiState("QueuedScreen", id) {}
    void updateOpening(const gcoFrameData*) override { nextTransitionPhase(); }
    void updateOpen(const gcoFrameData*) override {}
    void startClose() override { m_closingFrames = 2; }
    void updateClosing(const gcoFrameData*) override
    {
        if (--m_closingFrames <= 0)
            nextTransitionPhase();
    }

private:
    int m_closingFrames = 0;
};

class QueueTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        top = CommonCore::create<guiStateTop>("Test\\top", 1);
        for (int32_t id : {12, 13})
            top->addChild(CommonCore::create<QueuedScreen>("Test\\screen", 1, id));
        a = top->findDirectChildById(12);
        b = top->findDirectChildById(13);
        top->open();
    }
    void TearDown() override
    {
        top->destroy(gcoGameObject::kDestroyFree);
        host.async().runPending();
        HostTest::TearDown();
    }
    void frame()
    {
        gcoFrameData data;
        top->update(&data);
        queue.update();
    }
    guiStateTop* top = nullptr;
    guiState* a = nullptr;
    guiState* b = nullptr;
    guiChildStateQueue queue;
};

TEST_F(QueueTest, TheNextScreenOpensOnlyOnceTheCurrentHasClosed)
{
    queue.navigateTo(top, 12);
    EXPECT_TRUE(a->isOpen());
    frame();
    ASSERT_TRUE(a->isMain());
    queue.navigateTo(top, 12);
    EXPECT_FALSE(a->isClosing()) << "switching to the current screen does nothing";
    queue.navigateTo(top, 99);
    EXPECT_EQ(queue.getCount(), 1) << "an id that is no child does nothing";

    queue.navigateTo(top, 13);
    EXPECT_TRUE(a->isClosing());
    EXPECT_FALSE(b->isOpen());
    frame();
    EXPECT_TRUE(a->isOpen()) << "still closing";
    EXPECT_FALSE(b->isOpen());
    frame();
    EXPECT_FALSE(a->isOpen());
    EXPECT_TRUE(b->isOpen()) << "opened in the update after the close";
    EXPECT_EQ(queue.current(), b);

    // Id 0 closes the current screen and leaves the queue empty.
    frame();
    queue.navigateTo(top, 0);
    for (int i = 0; i < 4; ++i)
        frame();
    EXPECT_FALSE(b->isOpen());
    EXPECT_EQ(queue.getCount(), 0);
}

TEST_F(QueueTest, ASwitchScheduledToAnOpenScreenTakesTheAlternative)
{
    queue.navigateTo(top, 12);
    frame();
    queue.scheduleChild(top, 12, 13);
    queue.scheduleChild(top, 13, 12); // ignored: a switch is scheduled
    EXPECT_EQ(queue.getScheduledId(), 13);
    frame();
    EXPECT_TRUE(a->isClosing());
    EXPECT_EQ(queue.getScheduledId(), -1);
}

TEST_F(QueueTest, ADynamicResourceLoadsAndReleasesItsPictures)
{
    guiDynamicResource pictures;
    EXPECT_TRUE(pictures.poll()) << "nothing ever loaded";
    pictures.addName("artwork_01.dds");
    pictures.addName("artwork_02.dds");
    pictures.load();
    EXPECT_EQ(pictures.getState(), 1);
    const uint32_t context = pictures.getContext();
    ASSERT_NE(context, 0u);
    EXPECT_EQ(host.resources().contexts().find(context)->files.size(), 2u);
    EXPECT_EQ(host.resources().contexts().find(context)->name, "GUI Dyamic Resources");
    EXPECT_FALSE(pictures.poll()) << "the host has not run the load yet";
    host.async().runPending();
    EXPECT_TRUE(pictures.poll());
    EXPECT_EQ(pictures.getState(), 0);
    pictures.setTag(4);

    // A new name releases the loaded set first, waiting for it.
    pictures.addName("artwork_03.dds");
    EXPECT_EQ(pictures.getContext(), 0u);
    EXPECT_EQ(pictures.getTag(), -1);
    EXPECT_EQ(pictures.getNameCount(), 1);
    EXPECT_TRUE(host.resources().contexts().find(context)->released);

    // Unloading while a load still runs waits for the load: no request is lost.
    pictures.load();
    pictures.unload(false);
    EXPECT_EQ(pictures.getState(), 2);
    host.async().runPending();
    EXPECT_TRUE(pictures.poll());
    EXPECT_EQ(pictures.getContext(), 0u);
    EXPECT_EQ(host.async().taskCount(), 0u) << "every task released";
}

// Names recorded in the room reserved ask for no block, and only the names
// recorded since the last release are loaded.
TEST_F(QueueTest, ADynamicResourceRecordsNamesInTheRoomItReserved)
{
    guiDynamicResource pictures;
    ASSERT_TRUE(pictures.reserve(2, 32));
    EXPECT_EQ(pictures.getNameCount(), 0) << "room is not a name";
    const uint64_t before = memory().allocationCount();
    pictures.addName("artwork_01.dds");
    pictures.addName("artwork_02.dds");
    EXPECT_EQ(memory().allocationCount(), before);
    EXPECT_EQ(pictures.getNameCount(), 2);
    pictures.load();
    const uint32_t context = pictures.getContext();
    ASSERT_NE(context, 0u);
    EXPECT_EQ(host.resources().contexts().find(context)->files.size(), 2u);
    host.async().runPending();
    EXPECT_TRUE(pictures.poll());

    // The next name releases the set and takes the first name's room.
    pictures.addName("artwork_03.dds");
    EXPECT_EQ(pictures.getNameCount(), 1);
    pictures.load();
    const uint32_t next = pictures.getContext();
    ASSERT_NE(next, 0u);
    const auto& files = host.resources().contexts().find(next)->files;
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(std::string(files.front()).find("artwork_03"), std::string::npos);
    host.async().runPending();
    EXPECT_TRUE(pictures.poll());
}
} // namespace
