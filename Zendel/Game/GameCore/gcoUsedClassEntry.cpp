/*
 * Keeps a linked list of entries that add and remove themselves, without allocating memory.
 */
#include "Game/GameCore/gcoUsedClassEntry.h"

#include "Game/GameCore/gcoGameObjectDefinition.h"

namespace ZendelGame
{
namespace
{
// Initialised with a constant, so it is ready before constructors of static entries in other
// source files run.
gcoUsedClassEntry* g_usedClassHead = nullptr;
}

gcoUsedClassEntry::gcoUsedClassEntry(const char* className, uint32_t flag)
    : m_className(className), m_flag(flag), m_next(g_usedClassHead)
{
    g_usedClassHead = this;
}

gcoUsedClassEntry::~gcoUsedClassEntry()
{
    // Walking the links rather than the entries lets the head be unlinked like any other, in
    // whatever order entries are destroyed.
    for (gcoUsedClassEntry** link = &g_usedClassHead; *link; link = &(*link)->m_next)
    {
        if (*link == this)
        {
            *link = m_next;
            break;
        }
    }
}

gcoGameObjectDefinition* gcoUsedClassEntry::findDefinition() const
{
    return gcoGameObjectDefinition::findByName(m_className);
}

gcoUsedClassEntry* gcoUsedClassEntry::getListHead() { return g_usedClassHead; }
} // namespace ZendelGame
