/*
 * Keeps the managers in one singly linked list that runs through the objects themselves. The base
 * constructor appends and the base destructor unlinks, so list order is construction order, and
 * broadcast and findByClassName both walk it from the head. The list does not own its managers.
 */
#include "Game/GameCore/gcoManager.h"

#include <cstring>

namespace ZendelGame
{
namespace
{
// Constant-initialised, so the list is usable even by a manager built during the start-up of
// another source file.
gcoManager* g_managerHead = nullptr;
}

gcoGameObjectDefinition gcoManager::s_classDefinition;

const char* gcoManager::getRegisteredName() { return "gcoManager"; }

[[maybe_unused]] static const bool s_managerRegistered = gcoManager::s_classDefinition.initAbstract(
    &gcoGameObject::s_classDefinition, sizeof(gcoManager), &gcoManager::getRegisteredName);

bool gcoManager::isListed(const gcoManager* manager)
{
    // Compares addresses only: the walk never reads the link of `manager`.
    for (const gcoManager* m = g_managerHead; m; m = m->m_next)
        if (m == manager)
            return true;
    return false;
}

gcoManager::gcoManager()
{
    // Tested before m_next is written, since clearing the link of a listed manager would drop
    // those behind it.
    if (isListed(this))
        return;
    m_next = nullptr;
    // Walking by the address of the link makes an empty list and a full one the same case: link
    // ends at the head or at the last manager's m_next.
    gcoManager** link = &g_managerHead;
    while (*link)
        link = &(*link)->m_next;
    *link = this;
}

gcoManager::~gcoManager() { unlink(); }

void gcoManager::unlink()
{
    for (gcoManager** link = &g_managerHead; *link; link = &(*link)->m_next)
    {
        if (*link == this)
        {
            *link = m_next;
            m_next = nullptr;
            return;
        }
    }
}

bool gcoManager::copyInto(gcoGameObject* target) const { return gcoGameObject::copyInto(target) && copyTo(target); }

void gcoManager::onGameEvent(const gcoGameEvent*) {}

void gcoManager::broadcast(const gcoGameEvent* event)
{
    gcoManager* m = g_managerHead;
    while (m)
    {
        // Taken first: a manager may leave the list while it handles the event.
        gcoManager* next = m->m_next;
        // A manager appended while the last one handles the event is not reached, because next was
        // already read as null.
        m->onGameEvent(event);
        m = next;
    }
}

gcoManager* gcoManager::findByClassName(const char* name)
{
    if (!name)
        return nullptr;
    for (gcoManager* m = g_managerHead; m; m = m->m_next)
    {
        const char* className = m->getClassName();
        if (className && std::strcmp(className, name) == 0)
            return m;
    }
    return nullptr;
}

gcoManager** gcoManager::getListHead() { return &g_managerHead; }
} // namespace ZendelGame
