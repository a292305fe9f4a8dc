#pragma once
// pgmLinkList: an intrusive doubly linked list of pgmLink nodes, oldest to
// newest. A list can itself be linked into another list through its anchor.
// The stamp tells nodes linked in the list's current life from those left
// over after unlinkAll.

#include "Play/PlayGame/Utils/pgmLink.h"

namespace ZendelGame
{
class pgmLinkList
{
public:
    // Appends the node as the newest; false when it is in a list or has
    // neighbours already.
    bool add(pgmLink& node);
    // Takes the node out; false (nothing changed) when it is not in this list.
    bool remove(pgmLink& node);
    // Every node forgets the list (keeping its neighbours), the list is empty
    // under a new stamp; then the anchor leaves the list that holds it.
    void unlinkAll();

    pgmLink* getOldest() const { return m_oldest; }
    pgmLink* getNewest() const { return m_newest; }
    pgmLink& getAnchor() { return m_anchor; }
    int32_t getStamp() const { return m_stamp; }
    void setStamp(int32_t stamp) { m_stamp = stamp; }

private:
    pgmLink m_anchor;
    pgmLink* m_oldest = nullptr;
    pgmLink* m_newest = nullptr;
    int32_t m_stamp = 0;
};
} // namespace ZendelGame
