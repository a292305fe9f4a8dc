// ZD_ASSERT in the test build (debug, sanitizers): a broken invariant stops the
// process with the file, line and condition, whether checked directly or by a
// container that relies on it.

#include "support/HostFixture.h"

#include "Common/CommonCore/zdAssert.h"
#include "Common/CommonCore/zdMapBase.h"
#include "Common/CommonCore/zdVector.h"

namespace
{
using namespace CommonCore;

#if !defined(ZD_ASSERTIONS) || !ZD_ASSERTIONS
#error "the test build checks invariants: ZD_ASSERTIONS must be defined"
#endif

struct Entry : zdMapNode
{
    explicit Entry(int k) : key(k) {}
    int key;
};

auto byKey(int key)
{
    return [key](const zdMapNode* n)
    {
        const int other = static_cast<const Entry*>(n)->key;
        return key < other ? -1 : (key > other ? 1 : 0);
    };
}

class AssertDeathTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        HostTest::SetUp();
    }
};

TEST_F(AssertDeathTest, AFailedCheckReportsFileLineAndConditionThenAborts)
{
    int two = 2;
    ZD_ASSERT(two + 2 == 4);
    EXPECT_DEATH(ZD_ASSERT(two + 2 == 5), "zdAssertTest\\.cpp:[0-9]+: invariant failed: two \\+ 2 == 5");
}

TEST_F(AssertDeathTest, ErasingANodeFromAnotherTreeIsCaught)
{
    zdMapBase mine;
    zdMapBase other;
    Entry a(1), b(2);
    ASSERT_TRUE(mine.insert(&a, byKey(1)));
    ASSERT_TRUE(other.insert(&b, byKey(2)));
    EXPECT_DEATH(other.erase(&a), "invariant failed: contains\\(h, z\\)");
    // The node of the tree itself erases as before.
    mine.erase(&a);
    EXPECT_TRUE(mine.isEmpty());
    other.clear();
}

TEST_F(AssertDeathTest, IndexingAVectorOutsideItsCountIsCaught)
{
    zdVector<int> values;
    ASSERT_TRUE(values.pushBack(7));
    EXPECT_EQ(values[0], 7);
    EXPECT_DEATH(values[1], "invariant failed: isIndexValid\\(index\\)");
    EXPECT_DEATH(values[-1], "invariant failed");
    values.clear();
    EXPECT_DEATH(values.back(), "invariant failed");
}
} // namespace
