#pragma once
// Rooms kept for lending: an owner that makes lists (or texts) again and
// again during play holds a few empty ones with capacity, lends one to a
// borrower that has none and takes it back once the borrower is done, so the
// borrower's block comes from the rooms instead of the host.

#include "Common/CommonCore/zdVector.h"

#include <cstddef>
#include <utility>

namespace CommonCore
{
// The shape every kind of kept room shares: `holds` tells whether a room
// or a borrower holds room, `exchange` swaps what two of them hold.
// Lends the first room that holds some to a borrower that holds none; false,
// leaving everything as it was, when the borrower holds room already or no
// room is left.
template <typename Room, size_t N, typename Borrower, typename Holds, typename Exchange>
bool lendRoomWith(Room (&rooms)[N], Borrower& borrower, Holds holds, Exchange exchange)
{
    if (holds(borrower))
        return false;
    for (Room& room : rooms)
        if (holds(room))
        {
            exchange(room, borrower);
            return true;
        }
    return false;
}

// Takes the room a lender holds into the first room that holds none; false,
// leaving everything as it was, when the lender holds none or every room is
// full.
template <typename Room, size_t N, typename Lender, typename Holds, typename Exchange>
bool keepRoomWith(Room (&rooms)[N], Lender& lender, Holds holds, Exchange exchange)
{
    if (!holds(lender))
        return false;
    for (Room& room : rooms)
        if (!holds(room))
        {
            exchange(room, lender);
            return true;
        }
    return false;
}

// The same for an owner of room that answers hasRoom() and swaps its room
// with another's (exchangeRoom): a dialogue walker's texts, a post-processor
// set's lists.
template <typename Room, size_t N> bool lendRoom(Room (&rooms)[N], Room& borrower)
{
    return lendRoomWith(
        rooms, borrower, [](const Room& room) { return room.hasRoom(); },
        [](Room& room, Room& other) { room.exchangeRoom(other); });
}

template <typename Room, size_t N> bool keepRoom(Room (&rooms)[N], Room& lender)
{
    return keepRoomWith(
        rooms, lender, [](const Room& room) { return room.hasRoom(); },
        [](Room& room, Room& other) { room.exchangeRoom(other); });
}

namespace detail
{
template <typename T> bool vectorHoldsRoom(const zdVector<T>& list) { return list.getCapacity() != 0; }
template <typename T> void swapVectors(zdVector<T>& a, zdVector<T>& b) { std::swap(a, b); }
} // namespace detail

// Gives list (empty, without a block) the first room that has capacity;
// false, leaving everything as it was, when list already has a block or no
// room is left.
template <typename T, size_t N> bool lendVectorRoom(zdVector<T> (&rooms)[N], zdVector<T>& list)
{
    return list.isEmpty() && lendRoomWith(rooms, list, detail::vectorHoldsRoom<T>, detail::swapVectors<T>);
}

// Takes the block of list (empty, with capacity) into the first room without
// one; false, leaving everything as it was, when list holds elements, has no
// block or every room is full.
template <typename T, size_t N> bool keepVectorRoom(zdVector<T> (&rooms)[N], zdVector<T>& list)
{
    return list.isEmpty() && keepRoomWith(rooms, list, detail::vectorHoldsRoom<T>, detail::swapVectors<T>);
}

// The same over a pool of rooms kept in a vector (as many as its capacity),
// for an owner whose count of rooms is known only when its level loads: the
// last kept room is lent, a room of at least `leastCapacity` elements comes
// back while the pool has room for it (a smaller one stays with its list).
template <typename T> bool lendVectorRoom(zdVector<zdVector<T>>& rooms, zdVector<T>& list)
{
    if (!list.isEmpty() || list.getCapacity() != 0 || rooms.isEmpty())
        return false;
    std::swap(rooms[rooms.getCount() - 1], list);
    rooms.removeAt(rooms.getCount() - 1);
    return true;
}

template <typename T> bool keepVectorRoom(zdVector<zdVector<T>>& rooms, zdVector<T>& list, int32_t leastCapacity = 1)
{
    if (!list.isEmpty() || list.getCapacity() == 0 || list.getCapacity() < leastCapacity ||
        rooms.getCount() >= rooms.getCapacity())
        return false;
    if (!rooms.pushBack(zdVector<T>()))
        return false;
    std::swap(rooms[rooms.getCount() - 1], list);
    return true;
}

// Makes the pool keep `count` rooms of `capacity` elements each (those lent
// out not counted); false when the host refuses.
template <typename T> bool reserveVectorRooms(zdVector<zdVector<T>>& rooms, int32_t count, int32_t capacity)
{
    if (!rooms.reserve(count))
        return false;
    while (rooms.getCount() < count)
    {
        zdVector<T> room;
        if (!room.reserve(capacity) || !rooms.pushBack(zdVector<T>()))
            return false;
        std::swap(rooms[rooms.getCount() - 1], room);
    }
    return true;
}
} // namespace CommonCore
