// The host's count of the time spent in its own services: nothing while it
// is off (the default), the calls of the module's kind while it is on, and a
// call made inside another counted once.
#include "support/HostFixture.h"

#include "hostTiming.h"

#include <functional>

namespace
{
using ZendelHost::HostTiming;

class HostTimingTest : public ZendelTest::HostTest
{
protected:
    void TearDown() override
    {
        HostTiming::setEnabled(false);
        HostTiming::reset();
        HostTest::TearDown();
    }
    // A few hundred blocks taken and given back through the host, as the
    // module asks for them.
    void allocateSome()
    {
        for (int i = 0; i < 300; ++i)
            host.memoryFree(host.memoryAlloc(64, "Host\\timing", 1, nullptr), "Host\\timing", 2);
    }
};

TEST_F(HostTimingTest, OnlyCountsWhileSwitchedOnAndCountsNestedCallsOnce)
{
    HostTiming::reset();
    allocateSome();
    EXPECT_EQ(HostTiming::nanoseconds(), 0u) << "off by default";

    HostTiming::setEnabled(true);
    allocateSome();
    const uint64_t counted = HostTiming::nanoseconds();
    EXPECT_GT(counted, 0u);

    // Inside an enclosing counted call, the inner calls add nothing of their own.
    uint64_t inner = 0;
    {
        HostTiming::Scope outer;
        const uint64_t before = HostTiming::nanoseconds();
        allocateSome();
        inner = HostTiming::nanoseconds() - before;
    }
    EXPECT_EQ(inner, 0u);
    EXPECT_GT(HostTiming::nanoseconds(), counted);

    HostTiming::setEnabled(false);
    const uint64_t stopped = HostTiming::nanoseconds();
    allocateSome();
    EXPECT_EQ(HostTiming::nanoseconds(), stopped);
}

// The services the module calls through a fight frame that do real work are
// the host's time too: a pool's blocks, a character body's move (a physics
// slide). Each call made while counting is on adds to the count.
TEST_F(HostTimingTest, CountsPoolBlocksAndBodyMoves)
{
    ZendelHost::World& world = host.scene().createWorld("Level");
    ASSERT_TRUE(host.physics().addBox({&world, {-100, -100, -10}, {100, 100, 0}, 0x1, 0}));
    ZendelHost::EngineObject& walker = host.scene().createObject(world, "Walker");
    const float start[3] = {0, 0, 5};
    walker.setPosition(start);
    Zendel::zdiRigidBodyService& bodies = host.physics();
    const Zendel::zdiBodyHandle body = bodies.createController(&walker, 1, 10, 2, 1, 0, 0, 8, true, false);
    ASSERT_NE(body, 0u);
    const uint32_t pool = host.pools().createPool(24, 2, "timing", 1);

    struct Call
    {
        const char* what;
        std::function<void()> run;
    } calls[] = {
        {"pool blocks", [&] { host.pools().freeBlock(pool, host.pools().allocateBlock(pool)); }},
        {"a body's move",
         [&]
         {
             uint8_t contacts[3];
             bodies.move(body, 1, 0, -1, 0, 0x1, 0.9f, contacts, true);
         }},
    };
    HostTiming::setEnabled(true);
    for (const Call& call : calls)
    {
        const uint64_t before = HostTiming::nanoseconds();
        for (int i = 0; i < 50; ++i)
            call.run();
        EXPECT_GT(HostTiming::nanoseconds(), before) << call.what;
    }
    HostTiming::setEnabled(false);
    host.pools().destroyPool(pool);
}
} // namespace
