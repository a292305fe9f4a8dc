/*
 * Collects the names of paths whose numbering has changed and renumbers them in the next update
 * that has a world. postRenumber queues nothing itself: it posts an event to the host, and the
 * name enters the queue when onGameEvent receives such an event. Deleting a waypoint queues its
 * path directly through onActorDestroyed. The list of observed waypoints mirrors the registrations
 * made with them, and observe, onActorDestroyed and the destructor keep both sides in step.
 */
#include "Play/PlayGame/World/pgmWaypointPathManager.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/World/pgmGAcWaypointPath.h"

#include <cstring>
#include <utility>

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kWaypointPathManagerFactoryLine = 13;
constexpr uint32_t kWaypointPathManagerDestroyInstanceLine = 13;

// Null and the empty string count as the same name.
bool sameName(const char* a, const char* b) { return std::strcmp(a ? a : "", b ? b : "") == 0; }

// Whether a comes after b in a path: by index, then by sub-index.
bool isAfter(const pgmGAcWaypointPath* a, const pgmGAcWaypointPath* b)
{
    // Index 3 comes after index 2 whatever the sub-indices; with equal indices, sub-index 1 comes
    // after 0. Two equal pairs are not after each other.
    if (a->getIndex() != b->getIndex())
        return a->getIndex() > b->getIndex();
    return a->getSubIndex() > b->getSubIndex();
}
} // namespace

GCO_DEFINE_SINGLETON(pgmWaypointPathManager, gcoManager, "WaypointPathManager", "PlayGame\\pgmWaypointPathManager",
                     kWaypointPathManagerFactoryLine, "PlayGame\\pgmWaypointPathManager",
                     kWaypointPathManagerDestroyInstanceLine)

pgmWaypointPathManager::~pgmWaypointPathManager()
{
    // Without this the waypoints would keep a pointer to an observer that is gone.
    for (pgmGAcWaypointPath* waypoint : m_observed)
        if (waypoint)
            waypoint->removeObserver(this);
}

bool pgmWaypointPathManager::copyInto(gcoGameObject* target) const
{
    gcoManager::copyTo(target);
    return false;
}

void pgmWaypointPathManager::postRenumber(const char* pathName)
{
    if (!pathName || !*pathName)
        return;
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!host)
        return;
    gcoGameEvent event;
    event.kind = gcoGameEventKind::GAMEPLAY;
    event.code = gcoGameplayEventCode::WAYPOINT_PATH_CHANGE;
    // Carries the address of the name as an integer; onGameEvent casts it back to a string.
    event.param0 = reinterpret_cast<intptr_t>(pathName);
    host->postEvent(&event);
}

void pgmWaypointPathManager::queueRenumber(const char* pathName)
{
    if (CommonCore::isGameMode())
        return;
    // Deleting three waypoints of one path before the next update leaves a single entry.
    for (const CommonCore::zdString& queued : m_renumber)
        if (sameName(queued.c_str(), pathName))
            return;
    CommonCore::zdString name;
    name = pathName ? pathName : "";
    // A name the host had no memory for is not queued as another path.
    if (pathName && *pathName && name.isEmpty())
        return;
    m_renumber.pushBack(std::move(name));
}

void pgmWaypointPathManager::onGameEvent(const gcoGameEvent* event)
{
    gcoManager::onGameEvent(event);
    if (event && event->kind == gcoGameEventKind::GAMEPLAY && event->code == gcoGameplayEventCode::WAYPOINT_PATH_CHANGE)
        queueRenumber(reinterpret_cast<const char*>(event->param0));
}

void pgmWaypointPathManager::onActorDestroyed(gcoGameActor* actor)
{
    // The waypoint must still be whole when this is called, as its class and its path name are
    // both read.
    pgmGAcWaypointPath* waypoint = gcoInstanceAs<pgmGAcWaypointPath>(actor);
    if (!waypoint)
        return;
    // Drops the entry so that the destructor does not later call a deleted waypoint.
    m_observed.removeValue(waypoint);
    queueRenumber(waypoint->getPathName().c_str());
}

bool pgmWaypointPathManager::observe(pgmGAcWaypointPath* waypoint)
{
    if (!waypoint || m_observed.contains(waypoint))
        return waypoint != nullptr;
    // The list entry comes first and is taken back when the waypoint refuses the observer, so a
    // listed waypoint is always a registered one.
    if (!m_observed.pushBack(waypoint))
        return false;
    if (waypoint->addObserver(this))
        return true;
    m_observed.removeValue(waypoint);
    return false;
}

bool pgmWaypointPathManager::isObserving(const pgmGAcWaypointPath* waypoint) const
{
    for (const pgmGAcWaypointPath* observed : m_observed)
        if (observed == waypoint)
            return true;
    return false;
}

pgmGAcWaypointPath* pgmWaypointPathManager::findAnyWaypointOfPath(Zendel::zdiWorld* world, const char* pathName)
{
    if (!world)
        return nullptr;
    for (gcoGameActorClassIterator it(world, &pgmGAcWaypointPath::s_classDefinition); !it.isDone(); it.next())
    {
        // Gives whichever match the iterator meets first, not the start of the path; the callers
        // go on from it with getFirst or getLast.
        pgmGAcWaypointPath* waypoint = gcoInstanceAs<pgmGAcWaypointPath>(it.get());
        if (waypoint && sameName(waypoint->getPathName().c_str(), pathName))
            return waypoint;
    }
    return nullptr;
}

pgmGAcWaypointPath* pgmWaypointPathManager::findFirstWaypointOfPath(Zendel::zdiWorld* world, const char* pathName)
{
    pgmGAcWaypointPath* waypoint = findAnyWaypointOfPath(world, pathName);
    return waypoint ? waypoint->getFirst() : nullptr;
}

pgmGAcWaypointPath* pgmWaypointPathManager::findLastWaypointOfPath(Zendel::zdiWorld* world, const char* pathName)
{
    pgmGAcWaypointPath* waypoint = findAnyWaypointOfPath(world, pathName);
    return waypoint ? waypoint->getLast() : nullptr;
}

bool pgmWaypointPathManager::collectGroup(Zendel::zdiWorld* world, const CommonCore::zdString& pathName,
                                          WaypointArray& group) const
{
    for (gcoGameActorClassIterator it(world, &pgmGAcWaypointPath::s_classDefinition); !it.isDone(); it.next())
    {
        pgmGAcWaypointPath* waypoint = gcoInstanceAs<pgmGAcWaypointPath>(it.get());
        if (waypoint && sameName(waypoint->getPathName().c_str(), pathName.c_str()) && !group.pushBack(waypoint))
            return false;
    }
    // For each place, every later waypoint that does not come after the one
    // there is exchanged into it.
    const int32_t count = group.getCount();
    // Indices 2, 0, 1 become 0, 2, 1 after the first place and 0, 1, 2 after the second. Waypoints
    // with equal index and sub-index are exchanged too, so their order among themselves is not
    // kept.
    for (int32_t i = 0; i < count; ++i)
        for (int32_t j = i + 1; j < count; ++j)
            if (!isAfter(group[j], group[i]))
                std::swap(group[i], group[j]);
    return true;
}

void pgmWaypointPathManager::renamePathWaypoints(const char* pathName, const WaypointArray& group, bool solving)
{
    // An empty name can reach the queue through an event or a deletion; waypoints without a path
    // then keep their names and indices.
    if (!pathName || !*pathName)
        return;
    CommonCore::zdString name;
    for (int32_t i = 0; i < group.getCount(); ++i)
    {
        pgmGAcWaypointPath* waypoint = group[i];
        pgmGAcWaypointPath::formatWaypointName(name, pathName, i, solving);
        waypoint->setEngineName(name.c_str());
        // The temporary pass changes engine names only; indices wait for the final pass.
        if (solving)
            continue;
        // The place in the sorted group becomes the index: (0,0), (0,1), (1,0) turn into 0, 1, 2,
        // each with sub-index 0.
        waypoint->setIndex(i);
        waypoint->setSubIndex(0);
        waypoint->registerWithManager(this);
    }
}

void pgmWaypointPathManager::update(Zendel::zdiWorld* world)
{
    if (!world || m_renumber.isEmpty())
        return;
    const int32_t count = m_renumber.getCount();
    CommonCore::zdVector<WaypointArray> groups;
    // Returning here leaves the queue as it is, so a later update tries again.
    if (!groups.setCapacity(count))
        return;
    for (int32_t i = 0; i < count; ++i)
    {
        // Gives group i the same position as name i, which the loops below rely on.
        groups.pushBack(WaypointArray());
        collectGroup(world, m_renumber[i], groups[i]);
    }
    // All paths get temporary names before any gets a final one. If a copy is sorted in at place
    // 1, it needs the name that the old waypoint 1 still bears until this pass has moved that one
    // away.
    for (int32_t i = 0; i < count; ++i)
        renamePathWaypoints(m_renumber[i].c_str(), groups[i], true);
    for (int32_t i = 0; i < count; ++i)
        renamePathWaypoints(m_renumber[i].c_str(), groups[i], false);
    // Empties the whole queue, including a name that might have been added during the passes
    // above.
    m_renumber.clear();
}
} // namespace ZendelGame
