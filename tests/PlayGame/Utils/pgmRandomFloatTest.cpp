/*
 * Checks the shared random draw and the float helpers built on it. Attaching a seeded host fixes
 * the sequence of draws, which the tests compare value by value, and the helpers are then held to
 * their ranges with both ends included.
 */
#include "Common/CommonCore/zdRandom.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Utils/pgmRandomFloat.h"
#include "support/HostFixture.h"
#include "support/RandomDraws.h"

#include <vector>

namespace
{
using namespace ZendelGame;

class RandomTest : public ZendelTest::HostTest
{
protected:
    std::vector<int32_t> draws(int count)
    {
        std::vector<int32_t> out;
        for (int i = 0; i < count; ++i)
            out.push_back(CommonCore::randomDraw());
        return out;
    }
    // Attaching the host restarts the draws from its seed.
    void attachWithSeed(uint32_t seed)
    {
        // The seed has to be set before the host is attached, because attaching is what restarts
        // the draws.
        host.setRandomSeed(seed);
        Zendel::zdiSetZendelInterface(&host);
    }
};

TEST_F(RandomTest, SameSeedSameDrawsAndTheClassicFifteenBitSequence)
{
    attachWithSeed(1);
    EXPECT_EQ(draws(5), (std::vector<int32_t>{41, 18467, 6334, 26500, 19169}));

    attachWithSeed(2024);
    const std::vector<int32_t> first = draws(50);
    attachWithSeed(2024);
    EXPECT_EQ(draws(50), first);
    attachWithSeed(2025);
    EXPECT_NE(draws(50), first);

    // These draws carry on the sequence of seed 2025 after its first 50.
    for (int32_t draw : draws(20000))
        ASSERT_TRUE(draw >= 0 && draw <= CommonCore::kRandomMax) << draw;
}

TEST_F(RandomTest, BothEndsOfTheRangeCanOccur)
{
    // Given a draw directly, the conversion must hit both ends exactly, without rounding past 4.0.
    EXPECT_EQ(pgmRandomFloatFromDraw(CommonCore::kRandomMax, 2.0f, 4.0f), 4.0f);
    EXPECT_EQ(pgmRandomFloatFromDraw(0, 2.0f, 4.0f), 2.0f);

    // The top draw, 32767, next.
    ZendelTest::seedNextDraw(CommonCore::kRandomMax);
    EXPECT_EQ(pgmRandomFloat(2.0f, 4.0f), 4.0f);

    attachWithSeed(7);
    for (int i = 0; i < 5000; ++i)
    {
        const float value = pgmRandomFloat(2.0f, 4.0f);
        ASSERT_TRUE(value >= 2.0f && value <= 4.0f) << value;
        const float unit = pgmRandomUnit();
        ASSERT_TRUE(unit >= 0.0f && unit <= 1.0f) << unit;
    }
}
} // namespace
