// The order found for an exchange sort of float keys, largest first, against
// the sort itself: equal keys (the waits of characters set up together, the
// many that have nowhere to go) must come out as the sort leaves them.
#include "Play/PlayGame/Actions/pgmExchangeSortOrder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

using namespace ZendelGame;

namespace
{
// The places in the order the plain sort leaves them.
std::vector<int32_t> plainExchangeSort(std::vector<float> keys)
{
    std::vector<int32_t> places(keys.size());
    for (size_t i = 0; i < places.size(); ++i)
        places[i] = int32_t(i);
    for (size_t i = 0; i < keys.size(); ++i)
        for (size_t j = i + 1; j < keys.size(); ++j)
            if (keys[j] > keys[i])
            {
                std::swap(keys[i], keys[j]);
                std::swap(places[i], places[j]);
            }
    return places;
}

TEST(ExchangeSortOrderTest, EqualKeysComeOutAsTheSortLeavesThem)
{
    std::mt19937 random(66);
    const float inf = std::numeric_limits<float>::infinity();
    const auto draw = [&](int32_t kind, int32_t i, int32_t length) -> float
    {
        switch (kind)
        {
        case 0: // all equal
            return 2.5f;
        case 1: // nowhere to go, or one of a few waits
            return std::uniform_int_distribution<int32_t>(0, 2)(random) == 0
                       ? -1.0f
                       : float(std::uniform_int_distribution<int32_t>(0, 3)(random)) / 60.0f;
        case 2: // rising: every place is a link of the first pass
            return float(i / 3);
        case 3: // falling, with ties
            return float((length - i) / 4);
        case 4: // both zeros, which compare equal, and the infinities
        {
            const float kinds[] = {0.0f, -0.0f, inf, -inf, 1.0f};
            return kinds[std::uniform_int_distribution<int32_t>(0, 4)(random)];
        }
        default: // many values, few ties
            return float(std::uniform_int_distribution<int32_t>(0, length)(random));
        }
    };
    for (const int32_t length : {0, 1, 2, 3, 5, 8, 17, 64, 130, 300})
        for (int32_t kind = 0; kind < 6; ++kind)
            for (int32_t round = 0; round < 4; ++round)
            {
                std::vector<float> keys;
                for (int32_t i = 0; i < length; ++i)
                    keys.push_back(draw(kind, i, length));
                std::vector<int32_t> order(static_cast<size_t>(length));
                std::vector<uint64_t> tree(static_cast<size_t>(length) + 1);
                ASSERT_TRUE(pgmExchangeSortOrder(keys.data(), length, order.data(), tree.data()));
                EXPECT_EQ(order, plainExchangeSort(keys))
                    << "length " << length << " kind " << kind << " round " << round;
            }
}

TEST(ExchangeSortOrderTest, ANaNKeyLeavesTheSortToTheCaller)
{
    const float keys[] = {1.0f, std::nanf(""), 3.0f};
    int32_t order[] = {7, 7, 7};
    uint64_t tree[4] = {};
    EXPECT_FALSE(pgmExchangeSortOrder(keys, 3, order, tree));
    EXPECT_EQ(order[0], 7) << "nothing written";
}
} // namespace
