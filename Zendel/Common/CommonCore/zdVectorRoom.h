#pragma once
// Rooms of vectors kept for lending: an owner that makes lists again and
// again during play holds a few empty vectors with capacity, lends one to a
// list that has none and takes it back once the list is empty, so the list's
// block comes from the rooms instead of the host.

#include "Common/CommonCore/zdVector.h"

#include <cstddef>
#include <utility>

namespace CommonCore
{
// Gives list (empty, without a block) the first room that has capacity;
// false, leaving everything as it was, when list already has a block or no
// room is left.
template <typename T, size_t N> bool lendVectorRoom(zdVector<T> (&rooms)[N], zdVector<T>& list)
{
    if (!list.isEmpty() || list.getCapacity() != 0)
        return false;
    for (zdVector<T>& room : rooms)
        if (room.getCapacity() != 0)
        {
            std::swap(room, list);
            return true;
        }
    return false;
}

// Takes the block of list (empty, with capacity) into the first room without
// one; false, leaving everything as it was, when list holds elements, has no
// block or every room is full.
template <typename T, size_t N> bool keepVectorRoom(zdVector<T> (&rooms)[N], zdVector<T>& list)
{
    if (!list.isEmpty() || list.getCapacity() == 0)
        return false;
    for (zdVector<T>& room : rooms)
        if (room.getCapacity() == 0)
        {
            std::swap(room, list);
            return true;
        }
    return false;
}
} // namespace CommonCore
