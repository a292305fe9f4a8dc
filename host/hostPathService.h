#pragma once
// The stand-in host's path service: keeps a copy of the path group names the
// module hands over (the last table wins) and answers route queries across a
// navigation mesh built with Recast from a world's static collision geometry
// (the level file's "collision" boxes and meshes held by the physics).
//
// A world's mesh is built when a query first needs it and built again when
// its geometry changed; a mesh built from the same geometry and settings
// before, by any path service of the process, is reused. Queries and refreshes asked during a frame are
// answered when the frame ends (`endFrame`), in the order asked, so a route
// is read on the next frame, as an engine delivers it. A query's world is the
// one of its engine object, else the current world.
//
// A route is found (status 6) when the Detour path from the start's nearest
// walkable point reaches the goal, or ends within the query's maximum
// distance of it; its nodes are the corners between start and goal. A start
// or goal off the mesh, or a route ending farther away, fails (status 5).
// A refresh of a found route succeeds when a route on from its last corner
// reaches the new goal.
//
// Units are the game's (a character some 180 tall, 30 wide); the settings
// give the agent and the voxel sizes (a world wider than 1024 cells gets
// coarser cells). Recast and Detour stay behind this
// class (no header of theirs here), so only the host links them.

#include "Interfaces/zdiPathService.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Zendel
{
class zdiWorld;

// A corner of a found route.
class zdiPathNode
{
public:
    float position[3] = {0.0f, 0.0f, 0.0f};
};
} // namespace Zendel

namespace ZendelHost
{
class PhysicsService;
class Scene;
class World;

class PathService final : public Zendel::zdiPathService
{
public:
    using Point = std::array<float, 3>;

    static constexpr int32_t kQueryPending = 1;
    static constexpr int32_t kRefreshDone = 1;

    struct Settings
    {
        float cellSize = 10.0f;  // voxel width
        float cellHeight = 5.0f; // voxel height
        float agentHeight = 180.0f;
        float agentRadius = 30.0f;
        float agentClimb = 45.0f; // the highest step walked up
        float maxSlopeDegrees = 45.0f;
    };

    PathService(Scene& scene, PhysicsService& physics);
    ~PathService();
    PathService(const PathService&) = delete;
    PathService& operator=(const PathService&) = delete;

    const std::vector<std::pair<std::string, int32_t>>& groupNames() const { return m_groupNames; }
    int setGroupNamesCalls() const { return m_calls; }

    // New settings drop every mesh built.
    void setSettings(const Settings& settings);
    const Settings& settings() const { return m_settings; }

    // Answers the queries and refreshes asked since the last call.
    void endFrame();
    // A route across the world's mesh now: the corners from start to goal
    // (both included); false when there is none (see above).
    // The points may stand above the ground (the game raises them): the
    // ground below them (never the `ignored` engine object) is where they are.
    bool findRoute(const Zendel::zdiWorld* world, const Point& from, const Point& to, float maxDistance,
                   std::vector<Point>& corners, Zendel::zdiEngineId ignored = 0);

    // Every query asked, in order; the queries not released; the meshes taken
    // up for its worlds (built or reused).
    const std::vector<Zendel::zdiPathQuery>& queries() const { return m_asked; }
    size_t liveQueryCount() const { return m_queries.size(); }
    int meshBuilds() const { return m_meshBuilds; }
    // The meshes Recast built in this process: a geometry and settings seen
    // before (by any path service) reuse the mesh built then.
    static int meshesBuiltInProcess();
    // Handles released that were 0-free but unknown (already released or never given).
    int badReleases() const { return m_badReleases; }

    // --- zdiPathService
    void setGroupNames(const Zendel::zdiPathGroupName* names) override;
    Zendel::zdiPathHandle startQuery(const Zendel::zdiPathQuery& query) override;
    int32_t getQueryStatus(Zendel::zdiPathHandle handle) override;
    int32_t getNodeCount(Zendel::zdiPathHandle handle) override;
    const Zendel::zdiPathNode* getNode(Zendel::zdiPathHandle handle, int32_t index) override;
    bool getNodePosition(const Zendel::zdiPathNode* node, float position[3]) override;
    void releaseQuery(Zendel::zdiPathHandle handle) override;
    bool prepareRefresh(Zendel::zdiPathHandle handle, Zendel::zdiPathQuery* query) override;
    void startRefresh(Zendel::zdiEngineId object, Zendel::zdiPathHandle handle, const float goal[3], uint32_t fixedMask,
                      uint32_t requestMask, float maxDistance, bool detail, uint32_t words[2]) override;
    int32_t pollRefresh(const uint32_t words[2], bool wholeRoute) override;
    // Path nodes are records (routes do not consult them yet): the object,
    // the name, the box and whether it is passable (false when made).
    Zendel::zdiPathHandle createPathNode(Zendel::zdiHandle object, const char* name, const float transform[16],
                                         const float minimum[3], const float maximum[3]) override;
    const char* getPathNodeName(Zendel::zdiPathHandle node) override;
    void setPathNodePassable(Zendel::zdiHandle object, const char* name, bool passable) override;
    struct PathNode
    {
        Zendel::zdiHandle object;
        std::string name;
        std::array<float, 16> transform;
        Point minimum;
        Point maximum;
        bool passable = false;
    };
    // The node of that name, or null.
    const PathNode* pathNode(const std::string& name) const;

    // The editor's navigation boxes, in the order shown (a record: the
    // stand-in host draws nothing).
    struct NavigationBox
    {
        std::array<float, 16> transform;
        Point size;
    };
    void drawNavigationBox(const float transform[16], const float size[3]) override;
    const std::vector<NavigationBox>& navigationBoxes() const { return m_navigationBoxes; }

private:
    struct NavMesh;
    struct Query
    {
        Zendel::zdiPathHandle handle;
        const Zendel::zdiWorld* world;
        Zendel::zdiPathQuery query;
        int32_t status;
        std::vector<Zendel::zdiPathNode> nodes;
    };
    struct Refresh
    {
        uint32_t id;
        Zendel::zdiPathHandle handle;
        Point goal;
        int32_t status;
    };

    Query* find(Zendel::zdiPathHandle handle);
    const Zendel::zdiWorld* worldOf(Zendel::zdiEngineId object);
    NavMesh* meshOf(const Zendel::zdiWorld* world);
    // The mesh's polygon under a point (see findRoute), 0 for none.
    uint64_t walkablePoint(const Zendel::zdiWorld* world, const NavMesh& mesh, const Point& at,
                           Zendel::zdiEngineId ignored, float* recastPoint);
    void answer(Query& query);
    void answer(Refresh& refresh);

    Scene& m_scene;
    PhysicsService& m_physics;
    Settings m_settings;
    std::vector<std::pair<std::string, int32_t>> m_groupNames;
    int m_calls = 0;
    std::vector<std::pair<const Zendel::zdiWorld*, std::unique_ptr<NavMesh>>> m_meshes;
    std::vector<Query> m_queries; // in the order asked
    std::vector<Refresh> m_refreshes;
    std::vector<Zendel::zdiPathQuery> m_asked;
    std::map<Zendel::zdiPathHandle, PathNode> m_pathNodes;
    std::vector<NavigationBox> m_navigationBoxes;
    Zendel::zdiPathHandle m_nextPathNode = 0x78000000;
    Zendel::zdiPathHandle m_nextHandle = 1;
    uint32_t m_nextRefresh = 1;
    int m_meshBuilds = 0;
    int m_badReleases = 0;
};
} // namespace ZendelHost
