// Ray batches: rays asked during a frame are answered when the host's frame
// ends, read back in order with their indices, and their host shapes are
// freed by the range that owns them (never by a view), with the answers
// collected beyond the release when asked for.
#include "PlayGame/PathWorldFixture.h"

#include "Play/PlayGame/Camera/pgmRaycastRange.h"

using namespace ZendelGame;
using CommonCore::zdVec3;

namespace
{
class RaycastRangeTest : public ZendelTest::PathWorldTest
{
protected:
    void SetUp() override
    {
        PathWorldTest::SetUp();
        addBox({-1000, -1000, -10}, {1000, 1000, 0}, 0x1); // floor
        addBox({500, -1000, 0}, {600, 1000, 400}, 0x20);   // wall across +x
        owner = spawnCharacter("Owner", {0, 0, 0});
    }
    static pgmRayQuery ray(const zdVec3& start, const zdVec3& direction, float length, uint32_t mask, int32_t index)
    {
        pgmRayQuery q = pgmMakeRayQuery(start, direction, length, mask);
        q.userIndex = index;
        return q;
    }
    pgmGAcCharacter* owner = nullptr;
};

TEST_F(RaycastRangeTest, RaysAreAnsweredWhenTheFrameEndsAndReadInOrder)
{
    pgmRaycastRange range(true);
    range.setOwner(owner);
    EXPECT_EQ(range.getShapeFlags(), 0); // empty: nothing pending

    ASSERT_TRUE(range.query(ray({0, 0, 100}, {1, 0, 0}, 1000, 0x20, 1)));  // meets the wall at x 500
    ASSERT_TRUE(range.query(ray({0, 0, 100}, {-1, 0, 0}, 1000, 0x20, 2))); // open side
    ASSERT_TRUE(range.query(ray({0, 0, 100}, {1, 0, 0}, 1000, 0x1, 3)));   // the wall is not of its mask
    EXPECT_EQ(range.getShapeFlags(), pgmRaycastRange::kPending);

    endFrame();
    EXPECT_EQ(range.getShapeFlags(), pgmRaycastRange::kSomeHit | pgmRaycastRange::kSomeMiss);
    struct Expected
    {
        int32_t index;
        int32_t state;
    };
    const Expected expected[] = {
        {1, pgmRaycastShapeState_Hit}, {2, pgmRaycastShapeState_Missed}, {3, pgmRaycastShapeState_Missed}};
    const Zendel::zdiQueryShape* shape = range.getFirst();
    for (const Expected& e : expected)
    {
        ASSERT_NE(shape, nullptr);
        Zendel::zdiPhysicsHit hit;
        EXPECT_EQ(shape->getResult(&hit), e.state) << e.index;
        EXPECT_EQ(shape->getQuery()->userIndex, e.index);
        if (e.state == pgmRaycastShapeState_Hit)
        {
            EXPECT_NEAR(hit.position[0], 500.0f, 1e-3f);
            EXPECT_NEAR(hit.normal[0], -1.0f, 1e-5f);
        }
        shape = shape->getNext();
    }
    EXPECT_EQ(shape, nullptr);
    EXPECT_EQ(range.getLast()->getQuery()->userIndex, 3);

    range.release(true, true);
    EXPECT_EQ(range.getFirst(), nullptr);
    EXPECT_EQ(range.getShapeFlags(), 0);
    EXPECT_EQ(host.physics().liveShapeCount(), 0u);
    EXPECT_EQ(host.physics().shapeFaults(), 0);
}

TEST_F(RaycastRangeTest, AViewNeverFreesTheShapesAndCollectedAnswersOutliveTheBatch)
{
    pgmRaycastRange batch(true);
    pgmRaycastRange view(false);
    batch.setOwner(owner);
    view.setOwner(owner);
    batch.setCollectResults(true);
    batch.query(ray({0, 0, 100}, {1, 0, 0}, 1000, 0x20, 7));
    batch.query(ray({0, 0, 100}, {0, 1, 0}, 1000, 0x20, 8));
    view.viewChain(batch.getFirst(), batch.getLast());

    view.release(true, true); // the view forgets the chain only
    EXPECT_EQ(host.physics().liveShapeCount(), 2u);
    EXPECT_EQ(batch.getShapeFlags(), pgmRaycastRange::kPending);

    endFrame();
    batch.release(true, true); // answers collected into the result chain
    EXPECT_EQ(batch.getFirst(), nullptr);
    ASSERT_NE(batch.getResultFirst(), nullptr);
    EXPECT_EQ(batch.getResultFirst()->getState(), pgmRaycastShapeState_Hit);
    EXPECT_EQ(batch.getResultLast()->getState(), pgmRaycastShapeState_Missed);
    EXPECT_EQ(batch.getResultLast()->getQuery()->userIndex, 8);
    EXPECT_EQ(host.physics().liveShapeCount(), 2u); // the copies

    batch.release(true, false); // frees the results without collecting
    EXPECT_EQ(batch.getResultFirst(), nullptr);
    EXPECT_EQ(host.physics().liveShapeCount(), 0u);
    EXPECT_EQ(host.physics().shapeFaults(), 0);
}

TEST_F(RaycastRangeTest, RaysOfAWorldThatGoesAreFinishedWithoutAnswer)
{
    pgmRaycastRange range(true);
    range.setOwner(owner);
    range.query(ray({0, 0, 100}, {1, 0, 0}, 1000, 0x20, 1));
    host.physics().clearWorld(world);
    EXPECT_EQ(range.getShapeFlags(), 0); // finished: neither hit nor miss
    endFrame();
    EXPECT_EQ(range.getFirst()->getState(), pgmRaycastShapeState_Cancelled);
    range.release(true, true);
    EXPECT_EQ(host.physics().liveShapeCount(), 0u);
}
} // namespace
