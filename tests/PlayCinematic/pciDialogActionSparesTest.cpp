// The speaker actions dialogue players give back and take again: a kept
// action is made anew in its block (only its tag's room survives), at most
// as many are kept as were made ready, and the room of the action lists is
// lent and kept again.
#include "Play/PlayCinematic/pciDialogAction.h"
#include "Play/PlayCinematic/pciDialogActionSpares.h"
#include "support/HostFixture.h"

namespace
{
using namespace ZendelGame;

using DialogActionSparesTest = ZendelTest::HostTest;

TEST_F(DialogActionSparesTest, AKeptActionStartsAsANewOneInItsBlockWithoutTheHost)
{
    pciDialogActionSpares spares;
    ASSERT_TRUE(spares.makeReady(2, 15));
    EXPECT_EQ(spares.getCount(), 2);

    const uint64_t before = memory().allocationCount();
    pciDialogAction* first = spares.make();
    pciDialogAction* second = spares.make();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->setSpeakerTag("GUARD_CAPTAIN"));
    EXPECT_EQ(memory().allocationCount(), before) << "the blocks and the tag's room were kept";

    // Used as a dialogue uses it, then kept: it comes back as a new one.
    auto* actor = reinterpret_cast<gcoGameActor*>(uintptr_t(0x40));
    first->owner = actor;
    first->phase = pgmActionPhase_STARTED;
    spares.keep(first);
    pciDialogAction* again = spares.make();
    ASSERT_EQ(again, first) << "the block kept last serves first";
    const pciDialogAction fresh;
    EXPECT_STREQ(again->getSpeakerTag(), "");
    EXPECT_EQ(again->owner, fresh.owner);
    EXPECT_EQ(again->phase, fresh.phase);
    EXPECT_EQ(again->getMode(), fresh.getMode());
    EXPECT_EQ(again->getPriority(), fresh.getPriority());
    EXPECT_EQ(again->getDialogPlayer(), nullptr);
    EXPECT_EQ(again->getActionData(), nullptr);
    EXPECT_TRUE(again->setSpeakerTag("INNKEEPER"));
    EXPECT_EQ(memory().allocationCount(), before);

    // A third action is new; keeping it beyond the count made ready frees it.
    pciDialogAction* third = spares.make();
    EXPECT_EQ(memory().allocationCount(), before + 1);
    const size_t live = memory().liveCount();
    for (pciDialogAction* action : {again, second, third})
        spares.keep(action);
    EXPECT_EQ(spares.getCount(), 2);
    EXPECT_EQ(live - memory().liveCount(), 1u);
}

TEST_F(DialogActionSparesTest, DialoguesBorrowTheRoomOfTheirActionListsAndGiveItBack)
{
    pciDialogActionSpares spares;
    ASSERT_TRUE(spares.makeReady(2, 15));
    pciDialogActionSpares::ActionList lists[3];
    for (auto& list : lists)
        spares.lendListRoom(list);
    EXPECT_GE(lists[0].getCapacity(), 2);
    EXPECT_GE(lists[1].getCapacity(), 2);
    EXPECT_EQ(lists[2].getCapacity(), 0) << "two rooms were made";

    const uint64_t before = memory().allocationCount();
    pciDialogAction* action = spares.make();
    ASSERT_TRUE(lists[0].pushBack(action));
    EXPECT_EQ(memory().allocationCount(), before);

    // Only an empty list gives its room back.
    spares.keepListRoom(lists[0]);
    EXPECT_GE(lists[0].getCapacity(), 2);
    lists[0].clear();
    spares.keep(action);
    spares.keepListRoom(lists[0]);
    EXPECT_EQ(lists[0].getCapacity(), 0);
    spares.lendListRoom(lists[2]);
    EXPECT_GE(lists[2].getCapacity(), 2);
    EXPECT_EQ(memory().allocationCount(), before);
}
} // namespace
