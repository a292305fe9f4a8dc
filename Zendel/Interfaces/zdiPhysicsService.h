#pragma once
// The host's physics queries: rays against the collision geometry of a world.
// Each query names the collision groups it meets by a mask (bit meanings are
// the engine's: the ray-cast modes of the game combine them).

#include "Interfaces/zdiSceneTypes.h"

namespace Zendel
{
class zdiWorld;

// What a query met: the point, the surface normal there, the engine object
// hit, the distance from the origin, the kind of body hit (the host's
// classification: 8 to 13 are characters) and the physical material of the
// surface (the ground materials 0 to 14 of the footsteps).
struct zdiPhysicsHit
{
    float position[3] = {0.0f, 0.0f, 0.0f};
    float normal[3] = {0.0f, 0.0f, 0.0f};
    zdiEngineId object = 0;
    float distance = 0.0f;
    int32_t kind = 0;
    int32_t material = 0;
};

// A ground query as the game describes it: down from start over length,
// never meeting the two engine objects (0: none). The kind, the flags and
// the time are the host's to read.
struct zdiGroundQuery
{
    float start[3] = {0.0f, 0.0f, 0.0f};
    float length = 0.0f;
    zdiEngineId ignored[2] = {0, 0};
    int32_t kind = 0;
    int32_t flags = 0;
    float time = -1.0f;
};
// A ground query held by the host; 0 is none.
using zdiGroundQueryHandle = uint32_t;

// One ray of an asynchronous batch, as the game describes it. The two engine
// objects are never hit (0: none); the index and the two flags are the
// caller's and come back unchanged with the answer.
struct zdiRayQuery
{
    float start[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float direction[4] = {0.0f, 0.0f, 0.0f, 0.0f}; // unit length
    float length = 0.0f;
    uint32_t mask = 0;
    zdiEngineId ignoredActor = 0;
    int32_t userIndex = 0;
    zdiEngineId ignoredObject = 0;
    int32_t flags[2] = {0, 0};
};

// A ray of an asynchronous batch held by the host. Shapes are linked into a
// chain (getNext, null after the last); a state below kQueryHit is still
// pending.
class zdiQueryShape
{
public:
    static constexpr int32_t kQueryHit = 3;
    static constexpr int32_t kQueryMissed = 4;
    // Answered without an answer (its world went away): finished, neither hit nor miss.
    static constexpr int32_t kQueryCancelled = 5;

    virtual zdiQueryShape* getNext() const = 0;
    virtual const zdiRayQuery* getQuery() const = 0;
    virtual int32_t getState() const = 0;
    // The state; for a hit the point and normal are written into `result`.
    virtual int32_t getResult(zdiPhysicsHit* result) const = 0;

protected:
    ~zdiQueryShape() = default;
};

class zdiPhysicsService
{
public:
    // The ground below (along direction, a unit vector) origin within
    // maxDistance; true with the hit written when found.
    virtual bool findGround(zdiWorld* world, zdiPhysicsHit* hit, const float origin[3], const float direction[3],
                            float maxDistance, uint32_t mask) = 0;
    // The first collision of a ray from origin along direction (a unit
    // vector) within length; the object ignored (0: none) is never hit.
    virtual bool rayCast(zdiWorld* world, zdiPhysicsHit* hit, const float origin[3], const float direction[3],
                         float length, zdiEngineId ignored, uint32_t mask) = 0;

    // --- the pointer's pick
    // The pick layers of pickCast's mask: what is drawn, as the player sees it.
    static constexpr uint32_t kPickStatic = 1;     // the level's fixed geometry (its ground, walls, rocks)
    static constexpr uint32_t kPickCharacters = 8; // the characters' bodies
    static constexpr uint32_t kPickObjects = 16;   // every other body (placed objects)
    // The ray from the eye of the view the host draws through a point of the
    // screen (pixels of the host's screen, x right, y down, as the pointer
    // reports them): its origin and unit direction. False without a view.
    virtual bool getPointerRay(const float screen[2], float origin[3], float direction[3]) = 0;
    // The first thing along a pick ray within length that the mask's pick
    // layers name; true with the hit written.
    virtual bool pickCast(zdiWorld* world, zdiPhysicsHit* hit, const float origin[3], const float direction[3],
                          float length, uint32_t mask) = 0;

    // --- asynchronous rays, answered when the host's frame ends: the game
    // asks during one frame and reads the answers from the next on.
    // Adds a shape for the ray at the end of the chain from *first to *last
    // (both null for an empty chain; both updated).
    virtual void runQuery(zdiWorld* world, zdiQueryShape** first, zdiQueryShape** last, const zdiRayQuery& query) = 0;
    // Appends a copy of every answered shape of the chain first..last to the
    // result chain *resultFirst..*resultLast.
    virtual void collectResults(zdiWorld* world, zdiQueryShape* first, zdiQueryShape* last, zdiQueryShape** resultFirst,
                                zdiQueryShape** resultLast) = 0;
    // Frees the shapes of the chain first..last (inclusive).
    virtual void releaseQuery(zdiQueryShape* first, zdiQueryShape* last) = 0;
    // The first collision of a sphere of the radius swept from origin along
    // direction (a unit vector) within length, never with the ignored
    // object; true with the hit written (distance: how far the sphere went).
    virtual bool sweepCast(zdiWorld* world, zdiPhysicsHit* hit, const float origin[3], const float direction[3],
                           float length, float radius, zdiEngineId ignored, uint32_t mask) = 0;

    // --- ground queries, answered when the host's frame ends like the
    // asynchronous rays. The state of a query: kGroundQueryRunning until then,
    // then zdiQueryShape::kQueryHit (the hit written: point, normal, object,
    // material) or kQueryMissed; kGroundQueryNone for an unknown handle or a
    // query whose world went away.
    static constexpr int32_t kGroundQueryNone = 0;
    static constexpr int32_t kGroundQueryRunning = 1;
    // 0 when the host takes no query.
    virtual zdiGroundQueryHandle startGroundQuery(zdiWorld* world, const zdiGroundQuery& query) = 0;
    virtual int32_t getGroundQueryResult(zdiGroundQueryHandle query, zdiPhysicsHit* hit) = 0;
    // Forgets the query, answered or not.
    virtual void releaseGroundQuery(zdiGroundQueryHandle query) = 0;

protected:
    ~zdiPhysicsService() = default;
};
} // namespace Zendel
