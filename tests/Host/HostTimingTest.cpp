// The host's count of the time spent in its own services: nothing while it
// is off (the default), the calls of the module's kind while it is on, and a
// call made inside another counted once.
#include "support/HostFixture.h"

#include "hostTiming.h"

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
} // namespace
