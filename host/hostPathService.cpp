/*
 * Turns route requests into corner lists by searching a navigation mesh made from a world's static
 * triangles. startQuery and startRefresh only record a request; endFrame hands each pending one to
 * answer, which calls findRoute and stores the outcome in its status, and the getters and
 * pollRefresh read that status later. findRoute gets the world's mesh from meshOf, drops both ends
 * onto it with walkablePoint and lets Detour search between them. Meshes live on two levels: a
 * process-wide, locked cache of read-only meshes keyed by content, and for each service its own
 * query objects attached to them. Path nodes, group names and navigation boxes are plain records
 * beside this and take no part in the search.
 */
#include "hostPathService.h"
#include "hostTiming.h"

#include "hostPhysics.h"
#include "hostScene.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iterator>
#include <mutex>
#include <unordered_map>

namespace ZendelHost
{
namespace
{
// Bounds both the polygons of a path and the corners of the straightened route, which findRoute
// keeps in stack arrays of this size. A path through more polygons is cut at the far end, so it
// ends short of the goal.
constexpr int kMaxPolys = 512;
constexpr int kMaxSearchNodes = 4096;
// The tile format of Detour holds at most 6 vertices per polygon, so a larger value would make
// dtCreateNavMeshData fail.
constexpr int kVertsPerPoly = 6;
constexpr unsigned short kWalkableFlag = 1;
constexpr int kMaxCells = 1024;
// The game asks from points raised above the ground; the nearest walkable
// point is looked for this many agent heights up and down.
constexpr float kSearchHeights = 2.0f;

// The engine's z is up, Recast's y: (x, y, z) <-> (x, z, -y), a rotation, so
// triangle windings (and with them which side faces up) are kept.
void toRecast(const float* world, float* out)
{
    out[0] = world[0];
    out[1] = world[2];
    out[2] = -world[1];
}
void fromRecast(const float* recast, float* out)
{
    out[0] = recast[0];
    out[1] = -recast[2];
    out[2] = recast[1];
}

// Height is left out, so a goal raised above the ground is not counted as farther away than the
// ground point below it.
float distance2D(const float* a, const float* b) { return std::hypot(a[0] - b[0], a[1] - b[1]); }

// Recast objects come from Recast's own allocator and must go back through the matching rcFree
// function. With these deleters in a unique_ptr, the early returns of build release whatever was
// made up to then.
struct HeightfieldDeleter
{
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter
{
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter
{
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter
{
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter
{
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// A navigation mesh built from one static geometry with one set of settings.
// Building is the costly part of a route service, and a level's geometry is
// the same for every host the process makes (a test builds one per case), so
// a mesh is built once per process, as an engine's asset cache would keep it,
// and shared read-only: Detour's queries only read the mesh, and each path
// service keeps its own query objects on it.
class BuiltMesh
{
public:
    BuiltMesh() = default;
    ~BuiltMesh() { dtFreeNavMesh(m_mesh); }
    BuiltMesh(const BuiltMesh&) = delete;
    BuiltMesh& operator=(const BuiltMesh&) = delete;

    // Null when nothing walkable came out.
    const dtNavMesh* mesh() const { return m_mesh; }

    // The mesh of the triangles (world coordinates) with these settings:
    // built on first demand, then shared for the life of the process.
    static std::shared_ptr<const BuiltMesh> of(const PathService::Settings& s, const std::vector<float>& vertices,
                                               const std::vector<int>& triangles);
    static int builds();

private:
    // Returns false on the first step that fails and may then leave m_mesh set but unusable; the
    // caller has to free it and reset it to null, as of does.
    bool build(const PathService::Settings& s, const std::vector<float>& worldVertices,
               const std::vector<int>& triangles);

    dtNavMesh* m_mesh = nullptr;
};

// The meshes built so far, by the bytes of their settings and geometry (the
// content, never a name or an address: a changed box is another mesh).
struct MeshCache
{
    // Guards both the map and the counter. It is held during a whole build, so two threads asking
    // for the same geometry get one mesh and the second waits for it.
    std::mutex lock;
    std::unordered_map<std::string, std::shared_ptr<const BuiltMesh>> meshes;
    int builds = 0;
};
MeshCache& meshCache()
{
    static MeshCache cache; // destroyed at exit, so leak checks see nothing held
    return cache;
}

template <typename T> void appendBytes(std::string& key, const T* data, size_t count)
{
    key.append(reinterpret_cast<const char*>(data), count * sizeof(T));
}

std::shared_ptr<const BuiltMesh> BuiltMesh::of(const PathService::Settings& s, const std::vector<float>& vertices,
                                               const std::vector<int>& triangles)
{
    // Every setting that build reads has to be in this list. One left out would let two different
    // settings share a key and get the same mesh.
    const float settings[] = {s.cellSize, s.cellHeight, s.agentHeight, s.agentRadius, s.agentClimb, s.maxSlopeDegrees};
    // The counts fix where the vertices end and the indices begin, so two geometries whose bytes
    // merely run together in the same way still get different keys.
    const uint64_t sizes[] = {vertices.size(), triangles.size()};
    std::string key;
    key.reserve(sizeof(settings) + sizeof(sizes) + vertices.size() * sizeof(float) + triangles.size() * sizeof(int));
    appendBytes(key, settings, std::size(settings));
    appendBytes(key, sizes, std::size(sizes));
    appendBytes(key, vertices.data(), vertices.size());
    appendBytes(key, triangles.data(), triangles.size());

    MeshCache& cache = meshCache();
    std::lock_guard<std::mutex> guard(cache.lock);
    auto found = cache.meshes.find(key);
    if (found != cache.meshes.end())
        return found->second;
    auto built = std::make_shared<BuiltMesh>();
    if (!built->build(s, vertices, triangles))
    {
        // build can fail after allocating the mesh, when its init fails. Resetting the pointer
        // makes mesh() report null and keeps the destructor from freeing it twice.
        dtFreeNavMesh(built->m_mesh);
        built->m_mesh = nullptr;
    }
    // A failed build is counted and cached like a good one, so geometry without a walkable surface
    // costs one attempt per process and not one per query.
    ++cache.builds;
    std::shared_ptr<const BuiltMesh> shared = std::move(built);
    cache.meshes.emplace(std::move(key), shared);
    return shared;
}

int BuiltMesh::builds()
{
    MeshCache& cache = meshCache();
    std::lock_guard<std::mutex> guard(cache.lock);
    return cache.builds;
}

// Runs the Recast stages in their fixed order: triangles to voxels, voxels to a compact field,
// then regions, contours, polygons and height detail, and last Detour's tile data. The vertices
// must come as x, y, z triples and the indices in threes.
bool BuiltMesh::build(const PathService::Settings& s, const std::vector<float>& worldVertices,
                      const std::vector<int>& triangles)
{
    if (worldVertices.empty() || triangles.empty())
        return false;
    std::vector<float> vertices(worldVertices.size());
    for (size_t i = 0; i < worldVertices.size(); i += 3)
        toRecast(&worldVertices[i], &vertices[i]);
    const int vertexCount = int(vertices.size() / 3);
    const int triangleCount = int(triangles.size() / 3);

    // False turns off Recast's logging and timers; a failure shows only in the return values.
    rcContext context(false);
    rcConfig config{};
    config.cs = s.cellSize;
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = s.maxSlopeDegrees;
    // Sizes are turned into whole voxels on the cautious side: height and radius round up, the
    // climb rounds down. With the default settings that gives 180 / 5 = 36 cells of headroom, 45 /
    // 5 = 9 cells of climb and 30 / 10 = 3 cells of radius.
    config.walkableHeight = int(std::ceil(s.agentHeight / s.cellHeight));
    config.walkableClimb = int(std::floor(s.agentClimb / s.cellHeight));
    config.walkableRadius = int(std::ceil(s.agentRadius / s.cellSize));
    config.maxEdgeLen = int(12.0f * s.agentRadius / s.cellSize);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = kVertsPerPoly;
    config.detailSampleDist = s.cellSize * 6.0f;
    config.detailSampleMaxError = s.cellHeight;
    rcCalcBounds(vertices.data(), vertexCount, config.bmin, config.bmax);
    // A large world gets coarser cells: at most kMaxCells a side.
    const float extent = std::max(config.bmax[0] - config.bmin[0], config.bmax[2] - config.bmin[2]);
    // With the default cell of 10, a world 20480 wide gives 20480 / 1024 = 20, so the cell grows
    // to 20; a world of 5000 gives about 4.9 and keeps 10.
    config.cs = std::max(config.cs, extent / float(kMaxCells));
    // These values are counted in cells or scaled by them, so they must follow the final cell
    // size. At 20 the radius becomes ceil(30 / 20) = 2 cells; the earlier 3 would keep routes 60
    // units off the walls in place of 40.
    config.walkableRadius = int(std::ceil(s.agentRadius / config.cs));
    config.maxEdgeLen = int(12.0f * s.agentRadius / config.cs);
    config.detailSampleDist = config.cs * 6.0f;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    if (config.width <= 0 || config.height <= 0)
        return false;

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                                       config.cs, config.ch))
        return false;
    // Zero is Recast's null area. Triangles too steep, or facing down, keep it but are still
    // rasterized, so they stand in the way without being walked on.
    std::vector<unsigned char> areas(size_t(triangleCount), 0);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices.data(), vertexCount, triangles.data(),
                            triangleCount, areas.data());
    if (!rcRasterizeTriangles(&context, vertices.data(), vertexCount, triangles.data(), areas.data(), triangleCount,
                              *solid, config.walkableClimb))
        return false;
    // This filter goes first because it gives marks back, making a small obstacle walkable when it
    // lies within the climb of a walkable span below it. The two after it take marks away at
    // ledges and under low ceilings; in the other order some of those could return.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> compact(rcAllocCompactHeightfield());
    // The area is eroded by the agent's radius before regions are made, so the route can treat the
    // walker as a point. The distance field has to exist before rcBuildRegions, which grows its
    // regions from it.
    if (!compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact) ||
        !rcErodeWalkableArea(&context, config.walkableRadius, *compact) || !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea))
        return false;
    std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours))
        return false;
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polys) || polys->npolys == 0)
        return false;
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polys, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail))
        return false;
    // Recast leaves the flags at zero, and the query filter passes only polygons that share a flag
    // with its include mask. Without this loop no polygon would ever be found.
    for (int i = 0; i < polys->npolys; ++i)
        polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    // The params only borrow the arrays of polys and detail; dtCreateNavMeshData copies them into
    // one block, so both may be freed on return. The agent's sizes are in world units here, not in
    // cells, while cs must be the coarsened cell size because the polygon vertices are stored as
    // cell counts.
    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize))
        return false;
    m_mesh = dtAllocNavMesh();
    // DT_TILE_FREE_DATA hands the block to the mesh, which frees it together with itself. When no
    // mesh could be allocated, nobody has taken the block and it is freed here.
    if (!m_mesh || dtStatusFailed(m_mesh->init(data, dataSize, DT_TILE_FREE_DATA)))
    {
        if (!m_mesh)
            dtFree(data);
        return false;
    }
    return true;
}
} // namespace

// One service's hold on a shared mesh for one world. The query object keeps the working state of a
// search, so it is not shared. The destructor body runs before the members go, so the query is
// freed while the mesh it points to is still held.
struct PathService::NavMesh
{
    ~NavMesh() { dtFreeNavMeshQuery(query); }
    uint64_t version = 0;
    std::shared_ptr<const BuiltMesh> built;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;

    // This service's queries on a shared mesh; false when it has none.
    bool attach(std::shared_ptr<const BuiltMesh> shared)
    {
        built = std::move(shared);
        if (!built || !built->mesh())
            return false;
        // A null query is how meshOf recognises an entry that cannot be searched, so a failed init
        // must put the pointer back to null.
        query = dtAllocNavMeshQuery();
        if (!query || dtStatusFailed(query->init(built->mesh(), kMaxSearchNodes)))
        {
            dtFreeNavMeshQuery(query);
            query = nullptr;
            return false;
        }
        filter.setIncludeFlags(kWalkableFlag);
        filter.setExcludeFlags(0);
        return true;
    }

    // The nearest walkable point to a world point (the ground below it when
    // `ground` is set); 0 when there is none in reach.
    dtPolyRef nearest(const float* world, const Settings& s, float* recastPoint, const float* ground = nullptr) const
    {
        float at[3];
        toRecast(ground ? ground : world, at);
        // With a known ground point the search goes only a step up and down, 45 + 2 * 5 = 55 by
        // default, which keeps it on that floor. Without one it goes 180 * 2 = 360. Sideways it
        // reaches 4 * 30 = 120 in both cases. recastPoint has a meaning only when the returned
        // reference is not 0.
        const float up = ground ? s.agentClimb + s.cellHeight * 2.0f : s.agentHeight * kSearchHeights;
        const float extents[3] = {s.agentRadius * 4.0f, up, s.agentRadius * 4.0f};
        dtPolyRef ref = 0;
        if (dtStatusFailed(query->findNearestPoly(at, extents, &filter, &ref, recastPoint)))
            return 0;
        return ref;
    }
};

PathService::PathService(Scene& scene, PhysicsService& physics) : m_scene(scene), m_physics(physics) {}
PathService::~PathService() = default;

// The table ends at the first entry with a null name. A null table empties the list and still
// counts as a call.
void PathService::setGroupNames(const Zendel::zdiPathGroupName* names)
{
    ++m_calls;
    m_groupNames.clear();
    for (const Zendel::zdiPathGroupName* entry = names; entry && entry->name; ++entry)
        m_groupNames.emplace_back(entry->name, entry->value);
}

void PathService::setSettings(const Settings& settings)
{
    m_settings = settings;
    // Only this service's attachments go; the process cache keeps the meshes, so returning to
    // earlier settings finds them again. Pointers from meshOf are invalid after this.
    m_meshes.clear();
}

// Returns the world's searchable mesh, or null when it has none. The pointer holds until the entry
// is replaced after a geometry change or setSettings clears the list.
PathService::NavMesh* PathService::meshOf(const Zendel::zdiWorld* world)
{
    auto it = std::find_if(m_meshes.begin(), m_meshes.end(), [&](const auto& m) { return m.first == world; });
    // The version covers the physics as a whole, so a change in one world makes the others collect
    // their triangles again too. If those are the same as before, the content key finds the mesh
    // already built.
    if (it != m_meshes.end() && it->second && it->second->version == m_physics.geometryVersion())
        return it->second->query ? it->second.get() : nullptr;
    std::vector<float> vertices;
    std::vector<int> triangles;
    m_physics.staticTriangles(world, vertices, triangles);
    ++m_meshBuilds;
    // A world without a walkable surface keeps an entry without queries until its geometry changes.
    auto mesh = std::make_unique<NavMesh>();
    mesh->version = m_physics.geometryVersion();
    mesh->attach(BuiltMesh::of(m_settings, vertices, triangles));
    NavMesh* result = mesh.get();
    if (it != m_meshes.end())
        it->second = std::move(mesh);
    else
        m_meshes.emplace_back(world, std::move(mesh));
    return result->query ? result : nullptr;
}

int PathService::meshesBuiltInProcess() { return BuiltMesh::builds(); }

// Returns the polygon reference widened to 64 bits, since Detour's type may be 32 or 64 bits wide
// and the header does not include it.
uint64_t PathService::walkablePoint(const Zendel::zdiWorld* world, const NavMesh& mesh, const Point& at,
                                    Zendel::zdiEngineId ignored, float* recastPoint)
{
    // The game asks from above the ground: the ground below decides the
    // floor (a wall's top nearby is not where the walker stands).
    Zendel::zdiPhysicsHit hit;
    // The ray reaches 180 * 2 * 2 = 720 units down by default. When it hits nothing, the search is
    // centred on the raised point itself with the larger vertical reach.
    const float down[3] = {0.0f, 0.0f, -1.0f};
    if (m_physics.rayCast(const_cast<Zendel::zdiWorld*>(world), &hit, at.data(), down,
                          m_settings.agentHeight * kSearchHeights * 2.0f, ignored, ~0u))
        return mesh.nearest(at.data(), m_settings, recastPoint, hit.position);
    return mesh.nearest(at.data(), m_settings, recastPoint);
}

bool PathService::findRoute(const Zendel::zdiWorld* world, const Point& from, const Point& to, float maxDistance,
                            std::vector<Point>& corners, Zendel::zdiEngineId ignored)
{
    corners.clear();
    NavMesh* mesh = world ? meshOf(world) : nullptr;
    if (!mesh)
        return false;
    float startPoint[3];
    float endPoint[3];
    const auto startRef = dtPolyRef(walkablePoint(world, *mesh, from, ignored, startPoint));
    const auto endRef = dtPolyRef(walkablePoint(world, *mesh, to, ignored, endPoint));
    if (!startRef || !endRef)
        return false;
    dtPolyRef polys[kMaxPolys];
    int polyCount = 0;
    // When the goal cannot be reached, Detour still succeeds and returns the path to the polygon
    // it found nearest the goal, so success here does not yet mean arrival.
    if (dtStatusFailed(mesh->query->findPath(startRef, endRef, startPoint, endPoint, &mesh->filter, polys, &polyCount,
                                             kMaxPolys)) ||
        polyCount == 0)
        return false;
    float reached[3];
    rcVcopy(reached, endPoint);
    // For such a partial path the goal is moved onto the last polygon, so that the straightened
    // route ends on ground the path really covers.
    if (polys[polyCount - 1] != endRef)
        mesh->query->closestPointOnPoly(polys[polyCount - 1], endPoint, reached, nullptr);
    float straight[kMaxPolys * 3];
    int straightCount = 0;
    if (dtStatusFailed(mesh->query->findStraightPath(startPoint, reached, polys, polyCount, straight, nullptr, nullptr,
                                                     &straightCount, kMaxPolys)) ||
        straightCount == 0)
        return false;
    for (int i = 0; i < straightCount; ++i)
    {
        Point p;
        fromRecast(&straight[i * 3], p.data());
        corners.push_back(p);
    }
    // A route that stops short of the goal counts only within the maximum distance.
    return distance2D(corners.back().data(), to.data()) <= std::max(maxDistance, m_settings.agentRadius * 2.0f);
}

// An id that is 0 or unknown to the scene falls back to the current world.
const Zendel::zdiWorld* PathService::worldOf(Zendel::zdiEngineId object)
{
    if (EngineObject* engineObject = object ? m_scene.object(object) : nullptr)
        return &engineObject->world();
    return m_scene.currentWorld();
}

// The pointer goes into a vector that startQuery and releaseQuery change, so it must not be kept
// across either call.
PathService::Query* PathService::find(Zendel::zdiPathHandle handle)
{
    for (Query& q : m_queries)
        if (q.handle == handle)
            return &q;
    return nullptr;
}

Zendel::zdiPathHandle PathService::startQuery(const Zendel::zdiPathQuery& query)
{
    HostTiming::Scope timing;
    m_asked.push_back(query);
    const Zendel::zdiPathHandle handle = m_nextHandle++;
    // The world is settled now, not when the query is answered, so an object that changes world
    // before the frame ends is still routed in the one it asked from.
    m_queries.push_back({handle, worldOf(query.object), query, kQueryPending, {}});
    return handle;
}

int32_t PathService::getQueryStatus(Zendel::zdiPathHandle handle)
{
    HostTiming::Scope timing;
    const Query* q = find(handle);
    // An unknown or released handle reads as failed, so a caller waiting on it does not wait
    // forever.
    return q ? q->status : kQueryFailed;
}

int32_t PathService::getNodeCount(Zendel::zdiPathHandle handle)
{
    HostTiming::Scope timing;
    const Query* q = find(handle);
    return q && q->status == kQueryDone ? int32_t(q->nodes.size()) : 0;
}

const Zendel::zdiPathNode* PathService::getNode(Zendel::zdiPathHandle handle, int32_t index)
{
    HostTiming::Scope timing;
    const Query* q = find(handle);
    if (!q || q->status != kQueryDone || index < 0 || size_t(index) >= q->nodes.size())
        return nullptr;
    return &q->nodes[size_t(index)];
}

bool PathService::getNodePosition(const Zendel::zdiPathNode* node, float position[3])
{
    HostTiming::Scope timing;
    if (!node || !position)
        return false;
    // The address is matched against the node arrays of the held queries before anything is read
    // through it. If it lies in none, the result is false and position keeps its values.
    for (const Query& q : m_queries)
        if (!q.nodes.empty() && node >= q.nodes.data() && node < q.nodes.data() + q.nodes.size())
        {
            std::copy(node->position, node->position + 3, position);
            return true;
        }
    return false;
}

// A query released before the frame ends is dropped unanswered, though it stays in the record of
// queries asked. Handle 0 is ignored and not counted as a bad release.
void PathService::releaseQuery(Zendel::zdiPathHandle handle)
{
    HostTiming::Scope timing;
    if (handle == 0)
        return;
    auto it = std::find_if(m_queries.begin(), m_queries.end(), [&](const Query& q) { return q.handle == handle; });
    if (it == m_queries.end())
    {
        ++m_badReleases;
        return;
    }
    m_queries.erase(it);
}

void PathService::answer(Query& q)
{
    if (q.status != kQueryPending)
        return;
    std::vector<Point> corners;
    const Point from{q.query.start[0], q.query.start[1], q.query.start[2]};
    const Point to{q.query.end[0], q.query.end[1], q.query.end[2]};
    if (!findRoute(q.world, from, to, q.query.maxDistance, corners, q.query.object))
    {
        q.status = kQueryFailed;
        return;
    }
    // The nodes are the corners between the start and the goal.
    for (size_t i = 1; i + 1 < corners.size(); ++i)
    {
        Zendel::zdiPathNode node;
        std::copy(corners[i].begin(), corners[i].end(), node.position);
        q.nodes.push_back(node);
    }
    q.status = kQueryDone;
}

bool PathService::prepareRefresh(Zendel::zdiPathHandle handle, Zendel::zdiPathQuery* query)
{
    HostTiming::Scope timing;
    const Query* held = handle ? find(handle) : nullptr;
    if (!held || held->status != kQueryDone || !query)
        return false;
    // The held route's details; the caller's goal stays.
    query->object = held->query.object;
    query->fixedMask = held->query.fixedMask;
    query->passableMask = held->query.passableMask;
    std::copy(held->query.start, held->query.start + 4, query->start);
    return true;
}

void PathService::startRefresh(Zendel::zdiEngineId /*object*/, Zendel::zdiPathHandle handle, const float goal[3],
                               uint32_t /*fixedMask*/, uint32_t /*requestMask*/, float /*maxDistance*/, bool /*detail*/,
                               uint32_t words[2])
{
    HostTiming::Scope timing;
    const uint32_t id = m_nextRefresh++;
    // The handle is not checked here; an unknown one makes the refresh fail at the end of the
    // frame. The id and handle put in words are the pair that pollRefresh must be given back.
    m_refreshes.push_back({id, handle, {goal[0], goal[1], goal[2]}, kRefreshPending});
    words[0] = id;
    words[1] = handle;
}

void PathService::answer(Refresh& r)
{
    if (r.status != kRefreshPending)
        return;
    // Failure is set first, so each way out below leaves the refresh answered, and only a route
    // that is found changes it.
    r.status = kRefreshFailed;
    const Query* held = find(r.handle);
    if (!held || held->status != kQueryDone)
        return;
    // A route on from the held route's last corner (its start when it has
    // none) must reach the new goal.
    const float* last = held->nodes.empty() ? held->query.start : held->nodes.back().position;
    std::vector<Point> corners;
    // Only whether the goal can be reached is kept; the new corners are dropped and the held
    // query's nodes stay as they were.
    if (findRoute(held->world, {last[0], last[1], last[2]}, r.goal, held->query.maxDistance, corners,
                  held->query.object))
        r.status = kRefreshDone;
}

int32_t PathService::pollRefresh(const uint32_t words[2], bool /*wholeRoute*/)
{
    HostTiming::Scope timing;
    for (auto it = m_refreshes.begin(); it != m_refreshes.end(); ++it)
    {
        if (it->id != words[0] || it->handle != words[1])
            continue;
        const int32_t status = it->status;
        // A finished refresh is reported once and then forgotten, so polling the same words again
        // gives failed. A pending one stays in the list.
        if (status != kRefreshPending)
            m_refreshes.erase(it);
        return status;
    }
    return kRefreshFailed;
}

void PathService::endFrame()
{
    // Queries go before refreshes, because a refresh needs its held query to be done; both may
    // therefore be asked in the same frame.
    for (Query& q : m_queries)
        answer(q);
    for (Refresh& r : m_refreshes)
        answer(r);
}
} // namespace ZendelHost

namespace ZendelHost
{
Zendel::zdiPathHandle PathService::createPathNode(Zendel::zdiHandle object, const char* name, const float transform[16],
                                                  const float minimum[3], const float maximum[3])
{
    if (!object || !name || !*name || !transform || !minimum || !maximum)
        return 0;
    PathNode node;
    node.object = object;
    node.name = name;
    for (int i = 0; i < 16; ++i)
        node.transform[size_t(i)] = transform[i];
    for (int i = 0; i < 3; ++i)
    {
        // Written as a negated greater-than so that a flat box and a NaN bound are both refused.
        // This comes before the old node is erased, so a refused call leaves that node in place.
        if (!(maximum[i] > minimum[i]))
            return 0;
        node.minimum[size_t(i)] = minimum[i];
        node.maximum[size_t(i)] = maximum[i];
    }
    // A node made again under its name replaces the old one.
    for (auto it = m_pathNodes.begin(); it != m_pathNodes.end(); ++it)
        if (it->second.object == object && it->second.name == node.name)
        {
            // The loop must stop here because the iterator is invalid after the erase. One match
            // is enough, since this step keeps each object and name pair unique. The new node gets
            // a fresh handle and is not passable again until told so.
            m_pathNodes.erase(it);
            break;
        }
    const Zendel::zdiPathHandle handle = m_nextPathNode++;
    m_pathNodes[handle] = std::move(node);
    return handle;
}

const char* PathService::getPathNodeName(Zendel::zdiPathHandle node)
{
    auto it = m_pathNodes.find(node);
    // The text belongs to the record and lasts until a node of the same object and name replaces
    // it.
    return it == m_pathNodes.end() ? nullptr : it->second.name.c_str();
}

void PathService::setPathNodePassable(Zendel::zdiHandle object, const char* name, bool passable)
{
    for (auto& [handle, node] : m_pathNodes)
        if (node.object == object && name && node.name == name)
            node.passable = passable;
}

void PathService::drawNavigationBox(const float transform[16], const float size[3])
{
    if (!transform || !size)
        return;
    NavigationBox box;
    for (int i = 0; i < 16; ++i)
        box.transform[size_t(i)] = transform[i];
    box.size = {size[0], size[1], size[2]};
    m_navigationBoxes.push_back(box);
}

// Looks at the name alone, in order of handle, so when two objects use the same name the node made
// first is returned.
const PathService::PathNode* PathService::pathNode(const std::string& name) const
{
    for (const auto& [handle, node] : m_pathNodes)
        if (node.name == name)
            return &node;
    return nullptr;
}
} // namespace ZendelHost
