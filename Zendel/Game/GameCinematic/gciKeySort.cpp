/*
 * Orders key pointers by ascending Time, in place or in a copy; the keys themselves are not
 * changed.
 */
#include "Game/GameCinematic/gciKeySort.h"

namespace ZendelGame
{
bool gciKeySort::getSortedKeys(const CommonCore::zdVector<gciKey*>& keys, CommonCore::zdVector<gciKey*>& out)
{
    out.clear();
    if (!out.assign(keys))
    {
        out.clear();
        return false;
    }
    sortKeysByTime(out);
    return true;
}

void gciKeySort::sortKeysByTime(CommonCore::zdVector<gciKey*>& keys)
{
    // Insertion sort: stable, and key lists are short.
    for (int32_t i = 1; i < keys.getCount(); ++i)
    {
        gciKey* moving = keys[i];
        int32_t j = i - 1;
        // Only a strictly later key moves up, so equal times keep their order; >= would reverse
        // them.
        while (j >= 0 && keys[j]->Time > moving->Time)
        {
            keys[j + 1] = keys[j];
            --j;
        }
        keys[j + 1] = moving;
    }
}
} // namespace ZendelGame
