#include "Play/PlayGame/Utils/pgmLink.h"

#include "Play/PlayGame/Utils/pgmLinkList.h"

namespace ZendelGame
{
void pgmLink::init()
{
    list = nullptr;
    stamp = -1;
    older = nullptr;
    newer = nullptr;
}

pgmLink* pgmLink::unlink(pgmLink& node)
{
    pgmLink* formerOlder = node.older;
    if (node.list)
        node.list->remove(node);
    // Neighbours left by a list that released its nodes are joined here.
    if (node.older || node.newer)
    {
        if (node.older)
            node.older->newer = node.newer;
        if (node.newer)
            node.newer->older = node.older;
        node.older = nullptr;
        node.newer = nullptr;
    }
    return formerOlder;
}
} // namespace ZendelGame
