#include "Game/GameCore/gcoGameActorClassIterator.h"

#include "Game/GameCore/gcoGameLevelObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
namespace
{
Zendel::zdiWorld* worldOfHandle(Zendel::zdiHandle handle)
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    return (scene && handle) ? scene->getWorldObject(handle) : nullptr;
}
} // namespace

gcoGameActorClassIterator::gcoGameActorClassIterator(Zendel::zdiWorld* world, const gcoGameObjectDefinition* definition)
{
    init(world, definition);
}

gcoGameActorClassIterator::gcoGameActorClassIterator(Zendel::zdiHandle world, const gcoGameObjectDefinition* definition)
{
    init(worldOfHandle(world), definition);
}

void gcoGameActorClassIterator::init(Zendel::zdiWorld* world, const gcoGameObjectDefinition* definition)
{
    m_nextBucket = nullptr;
    m_depthLimit = -1;
    m_current = nullptr;
    m_following = nullptr;
    if (!world || !definition)
        return;
    auto* table = static_cast<gcoInstanceBucket*>(world->getInstanceListTable());
    const int32_t index = definition->getLevelIndex();
    if (!table || index < 0 ||
        static_cast<uint32_t>(index) >= gcoGameObjectDefinition::getInstanceListTableCount(table))
        return;
    gcoInstanceBucket* start = table + index;
    m_depthLimit = static_cast<int32_t>(start->depth);
    m_nextBucket = start + 1;
    m_current = start->link.next;
    settle();
}

// Passes the buckets that end exhausted runs: a deeper bucket (a subclass,
// the table being in pre-order) opens the next run; any other ends the walk.
void gcoGameActorClassIterator::settle()
{
    while (m_current && m_current == &m_nextBucket->link)
    {
        m_current = static_cast<int32_t>(m_nextBucket->depth) > m_depthLimit ? m_nextBucket->link.next : nullptr;
        ++m_nextBucket;
    }
    m_following = m_current ? m_current->next : nullptr;
}

void gcoGameActorClassIterator::step()
{
    if (!m_current)
        return;
    if (m_current->next)
    {
        m_current = m_current->next;
    }
    else
    {
        // The current object left the list during the step: go on with the
        // node that followed it, unless that one left too. Buckets never leave.
        const bool followingLinked = m_following == &m_nextBucket->link || (m_following && m_following->next);
        m_current = followingLinked ? m_following : nullptr;
    }
    settle();
}

gcoGameLevelObject* gcoGameActorClassIterator::get() const
{
    return m_current ? gcoGameLevelObject::fromInstanceNode(m_current) : nullptr;
}
} // namespace ZendelGame
