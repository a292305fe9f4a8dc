#pragma once
// The stand-in host's physics, on the Bullet collision library: one collision
// world per game world, holding static level geometry (boxes and triangle
// meshes, each with its collision-group bits and optionally an engine object)
// and character bodies (upright capsules).
//
// Queries are Bullet ray and sweep tests. A query meets only bodies whose
// group bits share a bit with its mask and never those of the ignored engine
// object (0: none); it answers the nearest such body: the point, the surface
// normal there (unit length), the engine object and the distance along the
// query. Ground and ray queries are recorded.
//
// Static geometry carries a physical material (an id of kMaterialNames, 0
// by default) that hits on it report; characters report 0. Ground queries
// are answered with the frame's end, as asynchronous rays are.
//
// Characters move only when `step` runs, in fixed steps of `kFixedStep`
// seconds (time left over waits for the next call): each step a character
// takes the displacement asked of it since the last step, sliding along what
// it meets (never up a slope too steep to stand on), then falls under
// gravity unless it stands on ground.
// One thread, no wall clock: the same calls give the same positions.
//
// Bullet stays behind this class (no Bullet header here), so only the host
// links it.

#include "Interfaces/zdiPhysicsService.h"
#include "Interfaces/zdiRigidBodyService.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ZendelHost
{
class PhysicsService final : public Zendel::zdiPhysicsService, public Zendel::zdiRigidBodyService
{
public:
    using Vector = std::array<float, 3>;
    using CharacterId = uint32_t;

    static constexpr float kFixedStep = 1.0f / 60.0f;
    // Gravity along -z (the engine's up is +z), in units per second squared.
    static constexpr float kGravity = 9.81f;
    // A surface whose normal's z reaches this is ground a character stands on.
    static constexpr float kGroundNormalZ = 0.7f;
    // The kinds of body a hit reports (zdiPhysicsHit::kind).
    static constexpr int32_t kHitStatic = 1;
    static constexpr int32_t kHitCharacter = 8;
    // The physical materials of static geometry, by id (the level file names
    // them): the ground materials of the footsteps.
    static constexpr const char* kMaterialNames[] = {"stone",  "grass", "wood",   "dirt",  "sand",
                                                     "water",  "metal", "snow",   "mud",   "gravel",
                                                     "carpet", "ice",   "leaves", "flesh", "glass"};
    // The id of a material name, -1 for a name the host does not know.
    static int32_t materialId(const std::string& name);

    // An axis-aligned static box.
    struct Box
    {
        Zendel::zdiWorld* world;
        Vector minimum;
        Vector maximum;
        uint32_t group;
        Zendel::zdiEngineId object;
        int32_t material = 0;
    };
    // A static triangle mesh: vertex positions in world space and three
    // vertex indices per triangle.
    struct Mesh
    {
        Zendel::zdiWorld* world;
        std::vector<Vector> vertices;
        std::vector<std::array<uint32_t, 3>> triangles;
        uint32_t group;
        Zendel::zdiEngineId object;
        int32_t material = 0;
    };
    // An upright capsule: `position` is its foot (the bottom of the lower
    // cap); `height` the whole height (at least twice the radius). It meets
    // what its mask names; queries meet it by its group.
    struct Character
    {
        Zendel::zdiWorld* world;
        Vector position;
        float radius;
        float height;
        uint32_t group;
        uint32_t mask;
        Zendel::zdiEngineId object;
    };
    struct Query
    {
        bool ground;
        std::array<float, 3> origin;
        std::array<float, 3> direction;
        float length;
        Zendel::zdiEngineId ignored;
        uint32_t mask;
    };

    PhysicsService();
    ~PhysicsService();
    PhysicsService(const PhysicsService&) = delete;
    PhysicsService& operator=(const PhysicsService&) = delete;

    // Static geometry; false (and nothing added) for an empty box or group, a
    // mesh without triangles or with an index out of range.
    bool addBox(const Box& box);
    bool addMesh(const Mesh& mesh);
    // Bit n for each material n of the world's static geometry.
    uint32_t materialMask(const Zendel::zdiWorld* world) const;
    // Removes the static geometry of every world (characters stay).
    void clearBoxes();
    // Removes everything of one world: its geometry and its characters (its
    // pending asynchronous rays are answered as missed).
    void clearWorld(Zendel::zdiWorld* world);
    // The static bodies a world holds.
    size_t staticCount(const Zendel::zdiWorld* world) const;

    // The record of ground and ray queries, oldest first. It keeps at least
    // the latest kQueryRecordLimit queries: a long session does not grow it
    // without end.
    static constexpr size_t kQueryRecordLimit = 1024;
    const std::vector<Query>& queries() const { return m_queries; }
    void clearQueries() { m_queries.clear(); }

    // --- characters
    // 0 when the capsule is malformed (radius not above 0, height below twice
    // the radius, no group).
    CharacterId addCharacter(const Character& character);
    bool removeCharacter(CharacterId id);
    // Adds to the displacement the character takes at its next step.
    bool requestMove(CharacterId id, const Vector& displacement);
    // Places the character (foot position) without a sweep; its fall stops.
    bool teleport(CharacterId id, const Vector& position);
    // Runs as many fixed steps as `seconds` (with the time left over from the
    // last call) fills, every world's characters in the order they were added.
    // Answers the number of steps run.
    int step(float seconds);
    bool characterPosition(CharacterId id, Vector& position) const;
    bool isOnGround(CharacterId id) const;
    // The character's speed along z (negative while falling).
    float verticalSpeed(CharacterId id) const;

    // A sphere swept from `from` to `to`: the first body met, as rays do
    // (position is the contact point, distance how far the sphere went).
    bool sweepSphere(Zendel::zdiWorld* world, Zendel::zdiPhysicsHit* hit, const Vector& from, const Vector& to,
                     float radius, Zendel::zdiEngineId ignored, uint32_t mask);
    // An upright capsule (foot positions, as characters) swept likewise.
    bool sweepCapsule(Zendel::zdiWorld* world, Zendel::zdiPhysicsHit* hit, const Vector& from, const Vector& to,
                      float radius, float height, Zendel::zdiEngineId ignored, uint32_t mask);

    // --- asynchronous rays, as an engine answers them a frame later: asked
    // during a frame, answered when the frame ends (`endFrame`) against the
    // geometry of that moment, then taken once by their ticket.
    using Ticket = uint32_t;
    enum class Answer
    {
        Unknown, // no such ticket, or already taken
        Pending,
        Missed,
        Hit,
    };
    Ticket queueRayCast(Zendel::zdiWorld* world, const Vector& origin, const Vector& direction, float length,
                        Zendel::zdiEngineId ignored, uint32_t mask);
    void endFrame();
    // The answer; a Hit writes `hit`. Missed and Hit forget the ticket.
    Answer takeRayResult(Ticket ticket, Zendel::zdiPhysicsHit* hit);

    // --- the game's asynchronous query shapes (zdiQueryShape), answered by
    // endFrame in the order they were asked. Shapes the game passes back are
    // checked: an unknown shape is counted as a fault and left alone.
    size_t liveShapeCount() const { return m_liveShapes; }
    int shapeFaults() const { return m_shapeFaults; }

    // --- the static geometry of a world as triangles (boxes as 12), for the
    // navigation mesh: xyz per vertex, three vertex indices per triangle,
    // wound counter-clockwise seen from outside (mesh triangles facing up).
    void staticTriangles(const Zendel::zdiWorld* world, std::vector<float>& vertices,
                         std::vector<int>& triangles) const;
    // Changes whenever a world's static geometry is added or removed.
    uint64_t geometryVersion() const { return m_geometryVersion; }

    // --- zdiPhysicsService
    void runQuery(Zendel::zdiWorld* world, Zendel::zdiQueryShape** first, Zendel::zdiQueryShape** last,
                  const Zendel::zdiRayQuery& query) override;
    void collectResults(Zendel::zdiWorld* world, Zendel::zdiQueryShape* first, Zendel::zdiQueryShape* last,
                        Zendel::zdiQueryShape** resultFirst, Zendel::zdiQueryShape** resultLast) override;
    void releaseQuery(Zendel::zdiQueryShape* first, Zendel::zdiQueryShape* last) override;
    bool sweepCast(Zendel::zdiWorld* world, Zendel::zdiPhysicsHit* hit, const float origin[3], const float direction[3],
                   float length, float radius, Zendel::zdiEngineId ignored, uint32_t mask) override;
    bool findGround(Zendel::zdiWorld* world, Zendel::zdiPhysicsHit* hit, const float origin[3],
                    const float direction[3], float maxDistance, uint32_t mask) override;
    bool rayCast(Zendel::zdiWorld* world, Zendel::zdiPhysicsHit* hit, const float origin[3], const float direction[3],
                 float length, Zendel::zdiEngineId ignored, uint32_t mask) override;
    // The pointer's ray comes from the view the host draws (its camera and
    // screen), which the host hands in; without it there is no ray.
    using ViewRay = std::function<bool(const float screen[2], float origin[3], float direction[3])>;
    void setViewRay(ViewRay ray) { m_viewRay = std::move(ray); }
    bool getPointerRay(const float screen[2], float origin[3], float direction[3]) override;
    // The pick layers become collision groups: the fixed geometry is groups
    // 0 to 7 (the level files use 1), characters 8 to 13 (the game's body
    // groups), other bodies the groups above.
    static constexpr uint32_t kStaticGroups = 0xFFu;
    static constexpr uint32_t kCharacterGroups = 0x3F00u;
    static constexpr uint32_t kObjectGroups = ~(kStaticGroups | kCharacterGroups);
    static uint32_t groupsOfPickMask(uint32_t mask);
    bool pickCast(Zendel::zdiWorld* world, Zendel::zdiPhysicsHit* hit, const float origin[3], const float direction[3],
                  float length, uint32_t mask) override;
    // Down from the start over the length, against every body but the two
    // ignored objects.
    Zendel::zdiGroundQueryHandle startGroundQuery(Zendel::zdiWorld* world,
                                                  const Zendel::zdiGroundQuery& query) override;
    int32_t getGroundQueryResult(Zendel::zdiGroundQueryHandle query, Zendel::zdiPhysicsHit* hit) override;
    void releaseGroundQuery(Zendel::zdiGroundQueryHandle query) override;
    size_t liveGroundQueryCount() const { return m_groundQueries.size(); }

    // --- character controller for the module (zdiRigidBodyService). Its
    // bodies are characters driven by the module's moves alone: `step`
    // leaves them (the module computes their fall), and each move places
    // the engine object at the foot less the z offset. A body's handle is its
    // character id. Pushability and repulsion are kept for the answer
    // below; no body pushes another here.
    Zendel::zdiBodyHandle createController(Zendel::zdiEngineObject* object, float zOffset, float height, float radius,
                                           float density, float slopeLimit, float stepOffset, int32_t group,
                                           bool enabled, bool flag) override;
    void destroyController(Zendel::zdiBodyHandle body) override;
    void move(Zendel::zdiBodyHandle body, float x, float y, float z, float time, uint32_t mask, float minDistance,
              uint8_t contacts[3], bool flag) override;
    void setCollisionGroup(Zendel::zdiBodyHandle body, int32_t group) override;
    int32_t getCollisionGroup(Zendel::zdiBodyHandle body) override;
    void setControllerPushable(Zendel::zdiBodyHandle body, bool pushable) override;
    void setControllerEnabled(Zendel::zdiBodyHandle body, bool enabled) override;
    void setRepulsionFactor(Zendel::zdiBodyHandle body, float factor) override;
    void syncFromObject(Zendel::zdiBodyHandle body) override;
    void setVelocity(Zendel::zdiBodyHandle body, const float position[3]) override;
    bool getPosition(Zendel::zdiBodyHandle body, float position[3]) override;
    void setBodyActive(Zendel::zdiBodyHandle body, bool active) override;
    // Recorded: the objects whose rigid body was switched, with the switch.
    void enableBody(Zendel::zdiHandle object, bool enable) override { m_bodySwitches.push_back({object, enable}); }
    const std::vector<std::pair<Zendel::zdiHandle, bool>>& bodySwitches() const { return m_bodySwitches; }
    // Kept per object: the option last given (bodyOption answers -1 for none).
    void setBodyOption(Zendel::zdiHandle object, int32_t option) override { m_bodyOptions[object] = option; }
    int32_t bodyOption(Zendel::zdiHandle object) const
    {
        auto it = m_bodyOptions.find(object);
        return it == m_bodyOptions.end() ? -1 : it->second;
    }
    // The stand-in has no ragdoll physics: it keeps the ragdoll's file name
    // and the mode, in which the module's moves leave the body alone.
    void loadRagdoll(Zendel::zdiBodyHandle body, const char* fileName) override;
    bool hasRagdoll(Zendel::zdiBodyHandle body) override;
    void setRagdollActive(Zendel::zdiBodyHandle body, bool active) override;
    void syncWorld(Zendel::zdiWorld* world) override;
    // The world syncs asked for so far.
    int worldSyncs() const { return m_worldSyncs; }
    // What a test reads of a body: pushable, enabled, repulsion factor, the
    // mask of its last move and the moves made.
    struct BodyState
    {
        bool pushable;
        bool enabled;
        float repulsion;
        uint32_t lastMask;
        int moves;
        bool active;
        std::string ragdollFile;
        bool ragdollActive;
    };
    bool bodyState(Zendel::zdiBodyHandle body, BodyState& state) const;

    // --- static boxes carried by engine objects (zdiRigidBodyService): kept
    // as records placed at their object when made and when refreshed; they
    // take no part in the collision queries. Handles come from their own
    // range (0x70000000 on).
    Zendel::zdiBodyHandle createBoxBody(const Zendel::zdiBoxBodyDescription& description) override;
    void destroyBoxBody(Zendel::zdiBodyHandle body) override;
    void refreshBody(Zendel::zdiBodyHandle body) override;
    bool getBodyExtent(Zendel::zdiBodyHandle body, float halfExtent[3]) override;
    bool getBodyTransform(Zendel::zdiBodyHandle body, float matrix[16]) override;
    int32_t getBodyShapeKind(Zendel::zdiBodyHandle body) override;
    struct BoxBody
    {
        std::array<float, 16> local;
        Vector halfExtent;
        int32_t kind;
        Zendel::zdiEngineObject* object;
        Zendel::zdiEngineId objectId;
        bool enabled;
        std::array<float, 16> world; // where the last placement put it
        int refreshes = 0;
    };
    // The box of a handle, or null.
    const BoxBody* boxBody(Zendel::zdiBodyHandle body) const;
    // The boxes an engine object carries, in creation order.
    std::vector<Zendel::zdiBodyHandle> boxBodiesOf(Zendel::zdiEngineId object) const;

private:
    std::vector<std::pair<Zendel::zdiHandle, bool>> m_bodySwitches;
    std::map<Zendel::zdiHandle, int32_t> m_bodyOptions;

    struct Impl;

    void recordQuery(const Query& query);
    bool cast(Zendel::zdiWorld* world, Zendel::zdiPhysicsHit* hit, const float origin[3], const float direction[3],
              float length, Zendel::zdiEngineId ignored, uint32_t mask, Zendel::zdiEngineId alsoIgnored = 0) const;

    struct AsyncRay
    {
        Ticket ticket;
        Zendel::zdiWorld* world;
        Vector origin;
        Vector direction;
        float length;
        Zendel::zdiEngineId ignored;
        uint32_t mask;
        Answer answer;
        Zendel::zdiPhysicsHit hit;
    };

    // The query shapes live in blocks (ShapeBlock) that are never given back:
    // a shape is a small record of what the game reads every frame (its
    // link and state), its query and answer stand beside it in the block.
    class Shape;
    struct ShapeBlock;
    void answerShape(Shape& shape) const;
    // The live shape at that address, or null (not one of ours, or released).
    Shape* liveShape(const Zendel::zdiQueryShape* shape) const;
    // Links a new shape after *last; false (the shape is spare again) when
    // *last is not the end of a chain of ours.
    bool appendShape(Shape& shape, Zendel::zdiQueryShape** first, Zendel::zdiQueryShape** last);
    // A shape for a query: a released one when there is one, so that a
    // frame's queries allocate nothing once the frames before asked as many.
    // The latest released is handed out first, so a holder asking again for
    // as many rays as it released gets its own back.
    Shape& makeShape(Zendel::zdiWorld* world, const Zendel::zdiRayQuery& query);
    void spareShape(Shape& shape);

    std::unique_ptr<Impl> m_impl;
    std::vector<AsyncRay> m_asyncRays;
    std::vector<std::unique_ptr<ShapeBlock>> m_shapeBlocks;
    std::vector<ShapeBlock*> m_shapeBlocksByAddress; // to check the shapes passed back
    std::vector<Shape*> m_spareShapes;
    size_t m_liveShapes = 0;
    std::vector<Shape*> m_pendingShapes; // in the order asked
    struct GroundQuery
    {
        Zendel::zdiWorld* world;
        Zendel::zdiGroundQuery query;
        int32_t state;
        Zendel::zdiPhysicsHit hit;
    };
    std::map<Zendel::zdiGroundQueryHandle, GroundQuery> m_groundQueries;
    Zendel::zdiGroundQueryHandle m_nextGroundQuery = 1;
    int m_shapeFaults = 0;
    uint64_t m_geometryVersion = 0;
    int m_worldSyncs = 0;
    Ticket m_nextTicket = 1;
    std::vector<Query> m_queries;
    ViewRay m_viewRay;
    std::map<Zendel::zdiBodyHandle, BoxBody> m_boxBodies;
    Zendel::zdiBodyHandle m_nextBoxBody = 0x70000000;
    void placeBoxBody(BoxBody& box);
};
} // namespace ZendelHost
