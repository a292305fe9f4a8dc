#include "Play/PlayGame/Utils/pgmLinkList.h"

namespace ZendelGame
{
bool pgmLinkList::add(pgmLink& node)
{
    // A node in a list, even alone in it, is refused: linking it again would
    // make it its own neighbour.
    if (node.list || node.older || node.newer)
        return false;
    if (!m_oldest)
        m_oldest = &node;
    if (m_newest)
        m_newest->newer = &node;
    node.older = m_newest;
    node.newer = nullptr;
    node.list = this;
    node.stamp = m_stamp;
    m_newest = &node;
    return true;
}

bool pgmLinkList::remove(pgmLink& node)
{
    if (node.list != this)
        return false;
    if (node.stamp == m_stamp)
    {
        if (node.older)
            node.older->newer = node.newer;
        if (node.newer)
            node.newer->older = node.older;
        if (m_oldest == &node)
            m_oldest = node.older ? node.older : node.newer;
        if (m_newest == &node)
            m_newest = node.newer ? node.newer : node.older;
    }
    node.older = nullptr;
    node.newer = nullptr;
    node.stamp = -1;
    node.list = nullptr;
    return true;
}

void pgmLinkList::unlinkAll()
{
    for (pgmLink* node = m_oldest; node; node = node->newer)
        node->list = nullptr;
    // The list starts a new life: the nodes it released are no longer its own.
    m_oldest = nullptr;
    m_newest = nullptr;
    ++m_stamp;
    pgmLink::unlink(m_anchor);
}
} // namespace ZendelGame
