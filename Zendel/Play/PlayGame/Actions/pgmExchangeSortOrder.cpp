#include "Play/PlayGame/Actions/pgmExchangeSortOrder.h"

#include <algorithm>

namespace ZendelGame
{
namespace
{
// A count tree over the places (index place + 1): the places of the larger
// keys already counted.
int32_t countBefore(const int32_t* tree, int32_t place)
{
    int32_t sum = 0;
    for (int32_t i = place; i > 0; i -= i & -i)
        sum += tree[i];
    return sum;
}

void countPlace(int32_t* tree, int32_t count, int32_t place)
{
    for (int32_t i = place + 1; i <= count; i += i & -i)
        ++tree[i];
}
} // namespace

bool pgmExchangeSortOrder(const float* keys, int32_t count, int32_t* order, int32_t* tree)
{
    for (int32_t i = 0; i < count; ++i)
        if (keys[i] != keys[i])
            return false;
    for (int32_t i = 0; i < count; ++i)
        order[i] = i;
    // Largest first, equal keys in their places' order (the queue's order
    // before any pass).
    std::sort(order, order + count,
              [keys](int32_t a, int32_t b) { return keys[a] > keys[b] || (keys[a] == keys[b] && a < b); });
    std::fill(tree, tree + count + 1, 0);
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
