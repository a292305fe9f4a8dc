#pragma once
// gciKeySort: keys in ascending time; keys of equal time keep their order.

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCinematic/gciKey.h"

namespace ZendelGame
{
class gciKeySort
{
public:
    // Copies the keys into out and sorts the copy; false when the copy
    // cannot be made (out is then empty).
    static bool getSortedKeys(const CommonCore::zdVector<gciKey*>& keys, CommonCore::zdVector<gciKey*>& out);
    // Sorts the keys in place.
    static void sortKeysByTime(CommonCore::zdVector<gciKey*>& keys);
};
} // namespace ZendelGame
