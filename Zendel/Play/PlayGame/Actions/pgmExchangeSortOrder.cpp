#include "Play/PlayGame/Actions/pgmExchangeSortOrder.h"

#include <algorithm>
#include <cstring>

namespace ZendelGame
{
namespace
{
// A count tree over the places (index place + 1): the places of the larger
// keys already counted.
int32_t countBefore(const uint64_t* tree, int32_t place)
{
    uint64_t sum = 0;
    for (int32_t i = place; i > 0; i -= i & -i)
        sum += tree[i];
    return int32_t(sum);
}

void countPlace(uint64_t* tree, int32_t count, int32_t place)
{
    for (int32_t i = place + 1; i <= count; i += i & -i)
        ++tree[i];
}

// A key and its place in one number whose rising order is the keys largest
// first, equal keys by place: the key's bits turned so that they rise as the
// key falls (both zeros made one, as they compare equal), above the place.
uint64_t sortWord(float key, int32_t place)
{
    if (key == 0.0f)
        key = 0.0f;
    uint32_t bits;
    std::memcpy(&bits, &key, sizeof(bits));
    const uint32_t rising = (bits & 0x80000000u) ? ~bits : bits ^ 0x80000000u;
    return (uint64_t(~rising) << 32) | uint32_t(place);
}
} // namespace

bool pgmExchangeSortOrder(const float* keys, int32_t count, int32_t* order, uint64_t* tree)
{
    for (int32_t i = 0; i < count; ++i)
        if (keys[i] != keys[i])
            return false;
    // Largest first, equal keys in their places' order (the queue's order
    // before any pass), sorted as plain numbers in the tree's room.
    for (int32_t i = 0; i < count; ++i)
        tree[i] = sortWord(keys[i], i);
    std::sort(tree, tree + count);
    for (int32_t i = 0; i < count; ++i)
        order[i] = int32_t(uint32_t(tree[i]));
    std::fill(tree, tree + count + 1, uint64_t(0));
    for (int32_t start = 0; start < count;)
    {
        const float key = keys[order[start]];
        int32_t end = start + 1;
        while (end < count && keys[order[end]] == key)
            ++end;
        if (end - start > 1)
        {
            // The queue is order[start, start + queued); the equals behind
            // it wait in their places' order. A run of passes with no one
            // joining turns the queue round as a whole.
            int32_t queued = 0;
            int32_t passes = 0;
            for (int32_t k = start; k < end; ++k)
            {
                const int32_t before = countBefore(tree, order[k]);
                if (queued > 0 && before > passes)
                    std::rotate(order + start, order + start + (before - passes) % queued, order + start + queued);
                passes = before;
                ++queued;
            }
            // The passes until the last of the start larger keys is out.
            std::rotate(order + start, order + start + (start - passes) % queued, order + end);
        }
        for (int32_t k = start; k < end; ++k)
            countPlace(tree, count, order[k]);
        start = end;
    }
    return true;
}
} // namespace ZendelGame
