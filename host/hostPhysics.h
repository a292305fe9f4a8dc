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

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace ZendelHost
{
class PhysicsService final : public Zendel::zdiPhysicsService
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

    // An axis-aligned static box.
    struct Box
    {
        Zendel::zdiWorld* world;
        Vector minimum;
        Vector maximum;
        uint32_t group;
        Zendel::zdiEngineId object;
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
    // Removes the static geometry of every world (characters stay).
    void clearBoxes();
    // Removes everything of one world: its geometry and its characters (its
    // pending asynchronous rays are answered as missed).
    void clearWorld(Zendel::zdiWorld* world);
    // The static bodies a world holds.
    size_t staticCount(const Zendel::zdiWorld* world) const;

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

    // --- zdiPhysicsService
    bool findGround(Zendel::zdiWorld* world, Zendel::zdiPhysicsHit* hit, const float origin[3],
                    const float direction[3], float maxDistance, uint32_t mask) override;
    bool rayCast(Zendel::zdiWorld* world, Zendel::zdiPhysicsHit* hit, const float origin[3], const float direction[3],
                 float length, Zendel::zdiEngineId ignored, uint32_t mask) override;

private:
    struct Impl;

    bool cast(Zendel::zdiWorld* world, Zendel::zdiPhysicsHit* hit, const float origin[3], const float direction[3],
              float length, Zendel::zdiEngineId ignored, uint32_t mask) const;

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

    std::unique_ptr<Impl> m_impl;
    std::vector<AsyncRay> m_asyncRays;
    Ticket m_nextTicket = 1;
    std::vector<Query> m_queries;
};
} // namespace ZendelHost
