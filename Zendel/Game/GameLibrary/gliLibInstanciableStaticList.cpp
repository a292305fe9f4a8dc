/*
 * Keeps two kinds of intrusive list: the type nodes of one kind, appended in registration order,
 * and the module-wide chain of static lists, which the constructor and destructor maintain and
 * refreshAll walks.
 */
#include "Game/GameLibrary/gliLibInstanciableStaticList.h"

namespace ZendelGame
{
namespace
{
// Initialised as a constant, so it is already null before any static list's constructor runs,
// whatever the order of the source files.
gliLibInstanciableStaticList* g_listHead = nullptr;
} // namespace

bool gliLibInstanciableTypeNode::append(gliLibInstanciableTypeNode*& head, gliLibInstanciableTypeNode& node,
                                        const char* name)
{
    // Set before the search, so appending a listed node again changes its name but not its place.
    node.name = name;
    gliLibInstanciableTypeNode** link = &head;
    for (; *link; link = &(*link)->next)
        if (*link == &node)
            return true;
    node.next = nullptr;
    *link = &node;
    return true;
}

gliLibInstanciableStaticList::gliLibInstanciableStaticList(const char* name) : m_name(name), m_nextList(g_listHead)
{
    g_listHead = this;
}

gliLibInstanciableStaticList::~gliLibInstanciableStaticList()
{
    for (gliLibInstanciableStaticList** link = &g_listHead; *link; link = &(*link)->m_nextList)
    {
        if (*link == this)
        {
            *link = m_nextList;
            break;
        }
    }
}

void gliLibInstanciableStaticList::refreshAll(bool force)
{
    for (gliLibInstanciableStaticList* list = g_listHead; list; list = list->m_nextList)
        list->refresh(force);
}

gliLibInstanciableStaticList* gliLibInstanciableStaticList::getListHead() { return g_listHead; }
} // namespace ZendelGame
