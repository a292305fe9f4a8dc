/*
 * Checks two small game-state helpers on the host. A stacked value is evaluated from its newest
 * linked modifier towards its own base, with the modifiers owned by the caller and linked by
 * address. A quick info's copyFrom is checked both when it succeeds and when an allocation is
 * refused midway.
 */
#include "support/HostFixture.h"

#include "Play/PlayGame/GameState/pgmQuickInfo.h"
#include "Play/PlayGame/Utils/pgmStackedValue.h"

namespace
{
using ZendelGame::pgmStackedModifier;
using ZendelGame::pgmStackedValue;

TEST(StackedValue, TheNewestBaseWinsAndTheOwnBaseEndsTheList)
{
    pgmStackedValue scale(1.0f);
    EXPECT_FLOAT_EQ(scale.evaluate(), 1.0f);
    pgmStackedModifier pause(0.02f, 0);
    pgmStackedModifier slow(0.5f, 0);
    EXPECT_TRUE(scale.link(&slow));
    // Linked after slow, pause is the newer base, so 0.02 hides 0.5 until it is unlinked.
    EXPECT_TRUE(scale.link(&pause));
    EXPECT_FALSE(scale.link(&pause));
    EXPECT_FLOAT_EQ(scale.evaluate(), 0.02f);
    EXPECT_TRUE(scale.unlink(&pause));
    EXPECT_FALSE(scale.unlink(&pause));
    EXPECT_FLOAT_EQ(scale.evaluate(), 0.5f);
    EXPECT_TRUE(scale.unlink(&slow));
    EXPECT_FLOAT_EQ(scale.evaluate(), 1.0f);
}

TEST(StackedValue, OffsetsAndFactorsGatherUntilABaseIsFound)
{
    struct Case
    {
        int32_t factorMode;
        int32_t clampMode;
        std::vector<std::pair<float, int32_t>> newestFirst;
        float expected;
    };
    // With factor mode 0 the factors are summed before they apply: 4 * (1 + 0.5 + 0.25) = 7. With
    // mode 1 they multiply: 2 * 3 * 1 = 6.
    const Case cases[] = {
        {1, 0, {{2.0f, 1}, {3.0f, 1}, {10.0f, 0}}, 15.0f}, // offsets add up
        {1, 0, {{2.0f, 2}, {3.0f, 2}, {1.0f, 0}}, 6.0f},   // factors multiply
        {0, 0, {{0.5f, 2}, {0.25f, 2}, {4.0f, 0}}, 7.0f},  // percentages on top
        {1, 0, {{2.0f, 2}, {5.0f, 3}, {100.0f, 0}}, 5.0f}, // a reset base forgets the factor
        {1, 1, {{4.0f, 0}, {2.0f, 0}, {3.0f, 0}}, 1.0f},   // keeps the smallest, own base 1 included
        {1, 2, {{4.0f, 0}, {2.0f, 0}}, 4.0f},              // keeps the largest
    };
    for (const Case& c : cases)
    {
        std::vector<std::unique_ptr<pgmStackedModifier>> nodes; // outlive the value
        pgmStackedValue value(1.0f, c.clampMode, c.factorMode);
        // Each link becomes the newest, so the row is linked from its back to leave its first
        // entry newest.
        for (auto it = c.newestFirst.rbegin(); it != c.newestFirst.rend(); ++it)
        {
            // Each node has its own allocation, so its linked address stays valid when the vector
            // grows.
            nodes.push_back(std::make_unique<pgmStackedModifier>(it->first, it->second));
            value.link(nodes.back().get());
        }
        EXPECT_FLOAT_EQ(value.evaluate(), c.expected) << "case with " << c.newestFirst.size() << " nodes, clamp "
                                                      << c.clampMode << ", factor mode " << c.factorMode;
    }
}

class QuickInfoTest : public ZendelTest::HostTest
{
};

TEST_F(QuickInfoTest, CopiesAreWholeOrRefused)
{
    ZendelGame::pgmQuickInfo info("quickinfo_xp_gained", 120);
    info.locParam = "loc";
    info.subTitle = "sub";
    ASSERT_EQ(info.intParams.getCount(), 1);
    // A negative value adds no parameter.
    EXPECT_EQ(ZendelGame::pgmQuickInfo("id", -1).intParams.getCount(), 0);

    ZendelGame::pgmQuickInfo copy;
    ASSERT_TRUE(copy.copyFrom(info));
    EXPECT_STREQ(copy.infoMessageId.c_str(), "quickinfo_xp_gained");
    EXPECT_EQ(copy.intParams[0], 120);
    EXPECT_STREQ(copy.subTitle.c_str(), "sub");

    ZendelGame::pgmQuickInfo kept("kept", 1);
    memory().refuseFrom(2); // the id copies, then the list is refused
    EXPECT_FALSE(kept.copyFrom(info));
    memory().clearRefusals();
    // The id was copied before the refusal, so the target must change only once every part has
    // been copied.
    EXPECT_STREQ(kept.infoMessageId.c_str(), "kept");
}
} // namespace
