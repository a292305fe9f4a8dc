#pragma once
// pgmLink: a node of an intrusive doubly linked list (pgmLinkList) that lives
// inside its holder. It knows its list and the list's stamp at linking time;
// unlinked it has no list, stamp -1 and no neighbours.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class pgmLinkList;

struct pgmLink
{
    pgmLinkList* list = nullptr;
    int32_t stamp = -1;
    pgmLink* older = nullptr;
    pgmLink* newer = nullptr;

    void init();
    // Leaves its list (when it has one) and joins its remaining neighbours;
    // answers the former older neighbour.
    static pgmLink* unlink(pgmLink& node);
};
} // namespace ZendelGame
