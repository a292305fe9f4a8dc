#pragma once
// pgmWaypointPathManager ("WaypointPathManager"): keeps the paths of the
// level editor numbered. Path waypoints find their neighbours by name
// ("<path>_waypoint_<index>"), so a path's indices must stay contiguous and
// its engine objects must carry the names the indices give. In the editor,
// copying, deleting and renaming path waypoints queue their paths (the
// renumber event {5, 22, path name} handed back by the host, or the
// deletion of a waypoint this manager observes); the next update renumbers
// each queued path once, by index and then by sub-index, first to temporary
// "<path>_solving_waypoint_<i>" names so that the final names never meet an
// old name still in use. In the game nothing is queued.
//
// A singleton of the game data object.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameActorObserver.h"
#include "Game/GameCore/gcoSingleton.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
class gcoGameActor;
class pgmGAcWaypointPath;

class pgmWaypointPathManager : public gcoManager, public gcoGameActorObserver
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pgmWaypointPathManager)

public:
    using WaypointArray = CommonCore::zdVector<pgmGAcWaypointPath*>;

    pgmWaypointPathManager() = default;
    pgmWaypointPathManager(const pgmWaypointPathManager&) = delete;
    pgmWaypointPathManager& operator=(const pgmWaypointPathManager&) = delete;
    // Stops observing the waypoints it still observes.
    ~pgmWaypointPathManager() override;

    // The game-object deletion (the observer part's destroy deletes the same
    // whole object).
    using gcoGameObject::destroy;

    // --- overrides
    // The manager is never copied: always false.
    bool copyInto(gcoGameObject* target) const override;
    // The renumber event queues its path; other events are ignored.
    void onGameEvent(const gcoGameEvent* event) override;
    // An observed path waypoint goes: its path is queued.
    void onActorDestroyed(gcoGameActor* actor) override;

    // The frame's pass: renumbers the queued paths of the world and empties
    // the queue; nothing without a world (the queue waits for one).
    virtual void update(Zendel::zdiWorld* world);

    // Editor only: queues the path once (byte comparison).
    void queueRenumber(const char* pathName);
    // Names the sorted group's waypoints after their places; unless solving,
    // also gives them those indices, sub-index 0, and registers them.
    void renamePathWaypoints(const char* pathName, const WaypointArray& group, bool solving);
    // Observes the waypoint (registerWithManager's half); false when the
    // host refuses the memory.
    bool observe(pgmGAcWaypointPath* waypoint);

    // The first or the last waypoint of the named path, found from the first
    // path waypoint of the world that carries the name (byte comparison);
    // null when none does.
    static pgmGAcWaypointPath* findFirstWaypointOfPath(Zendel::zdiWorld* world, const char* pathName);
    static pgmGAcWaypointPath* findLastWaypointOfPath(Zendel::zdiWorld* world, const char* pathName);

    // Posts the renumber event of the path to the host (nothing for an empty name).
    static void postRenumber(const char* pathName);

    const CommonCore::zdVector<CommonCore::zdString>& getQueue() const { return m_renumber; }
    bool isObserving(const pgmGAcWaypointPath* waypoint) const;

private:
    static pgmGAcWaypointPath* findAnyWaypointOfPath(Zendel::zdiWorld* world, const char* pathName);
    // The path waypoints of the world named for the path, by index then sub-index.
    bool collectGroup(Zendel::zdiWorld* world, const CommonCore::zdString& pathName, WaypointArray& group) const;

    CommonCore::zdVector<CommonCore::zdString> m_renumber;
    // The waypoints this manager observes, so that it never outlives a
    // registration with a waypoint.
    WaypointArray m_observed;
};
} // namespace ZendelGame
