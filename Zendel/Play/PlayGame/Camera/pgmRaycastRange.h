#pragma once
// pgmRaycastRange: a batch of ray casts that the host answers later. The rays
// are host query shapes linked into a chain from `first` to `last`; the holder
// adds rays, polls getShapeFlags until nothing is pending, walks the chain to
// read the answers and releases the batch:
//
//   range.release(true, true);
//   range.query(ray);                       once per ray
//   ... on later frames: (range.getShapeFlags() & kPending) == 0
//   for (shape = range.getFirst(); ...; shape = shape->getNext()) shape->getResult(&hit);
//   range.release(true, true);
//
// The owner (setOwner) is the holder's own owner; its world is the one the
// rays are cast in. The range is embedded in its holder, which releases it
// before it goes: the destructor does not call the host.

#include "Common/CommonCore/zdVec3.h"
#include "Game/GameCore/gcoGameObject.h"
#include "Interfaces/zdiPhysicsService.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
using pgmRayQuery = Zendel::zdiRayQuery;

// A ray from start along a unit direction (zero for a ray of no length)
// over length, meeting the collision groups of mask; the objects it never
// hits, its index and flags are 0 until the caller sets them.
inline pgmRayQuery pgmMakeRayQuery(const CommonCore::zdVec3& start, const CommonCore::zdVec3& direction, float length,
                                   uint32_t mask)
{
    pgmRayQuery ray;
    ray.start[0] = start.x;
    ray.start[1] = start.y;
    ray.start[2] = start.z;
    ray.direction[0] = direction.x;
    ray.direction[1] = direction.y;
    ray.direction[2] = direction.z;
    ray.length = length;
    ray.mask = mask;
    return ray;
}

// The states of a query shape; any other value is still pending.
enum pgmRaycastShapeState : int32_t
{
    pgmRaycastShapeState_Hit = Zendel::zdiQueryShape::kQueryHit,
    pgmRaycastShapeState_Missed = Zendel::zdiQueryShape::kQueryMissed,
    pgmRaycastShapeState_Cancelled = Zendel::zdiQueryShape::kQueryCancelled,
};

// The chain of a batch's query shapes, first to last, as the host links them:
// all a holder needs that casts its rays with the service and the world in
// hand and never collects the answers beyond the release (two pointers, so
// that such holders keep their chains among what they read every frame).
class pgmRayChain
{
public:
    // getShapeFlags bits.
    static constexpr int kPending = 1;
    static constexpr int kSomeHit = 2;
    static constexpr int kSomeMiss = 4;

    // Links a shape at the end of the chain (nothing for null).
    void appendShape(Zendel::zdiQueryShape* shape);
    // Asks the host for one more ray at the end of the chain (nothing
    // without a service).
    bool query(const pgmRayQuery& ray, Zendel::zdiPhysicsService* physics, Zendel::zdiWorld* world);
    // The OR over the chain: kPending for a ray not yet answered, kSomeHit for
    // a hit, kSomeMiss for a miss (a cancelled ray adds nothing); 0 when empty.
    int getShapeFlags() const;
    // Gives the shapes back to the host (null: they are only forgotten) and
    // forgets them.
    void free(Zendel::zdiPhysicsService* physics);
    void forget()
    {
        m_first = nullptr;
        m_last = nullptr;
    }
    // Makes this chain a view of another's (it must not be freed).
    void view(Zendel::zdiQueryShape* first, Zendel::zdiQueryShape* last)
    {
        m_first = first;
        m_last = last;
    }

    Zendel::zdiQueryShape* getFirst() const { return m_first; }
    Zendel::zdiQueryShape* getLast() const { return m_last; }

private:
    Zendel::zdiQueryShape* m_first = nullptr;
    Zendel::zdiQueryShape* m_last = nullptr;
};

class pgmRaycastRange : public gcoGameObject
{
public:
    // getShapeFlags bits.
    static constexpr int kPending = pgmRayChain::kPending;
    static constexpr int kSomeHit = pgmRayChain::kSomeHit;
    static constexpr int kSomeMiss = pgmRayChain::kSomeMiss;

    explicit pgmRaycastRange(bool ownsShapes = true) : m_ownsShapes(ownsShapes ? 1 : 0) {}
    pgmRaycastRange(const pgmRaycastRange&) = delete;
    pgmRaycastRange& operator=(const pgmRaycastRange&) = delete;
    ~pgmRaycastRange() override = default;

    using gcoGameObject::drawDebug;
    using gcoGameObject::release;

    // Links a shape at the end of the chain (nothing for null).
    void appendShape(Zendel::zdiQueryShape* shape) { m_chain.appendShape(shape); }
    // Asks the host for one more ray at the end of the chain; false without a
    // physics service.
    bool query(const pgmRayQuery& ray);
    // The same with the physics service and the world already found, for a
    // holder that casts many rays in one go (nothing without a service).
    bool query(const pgmRayQuery& ray, Zendel::zdiPhysicsService* physics, Zendel::zdiWorld* world)
    {
        return m_chain.query(ray, physics, world);
    }
    // See pgmRayChain::getShapeFlags.
    int getShapeFlags() const { return m_chain.getShapeFlags(); }
    // Frees the result chain (unless the answers are collected into it again),
    // collects the answers when collectResults is set, frees the query chain
    // when freeShapes and the range owns it, and forgets the query chain.
    void release(bool freeShapes, bool withResults);
    // The same with the physics service already found (null: the host's
    // shapes are only forgotten).
    void release(bool freeShapes, bool withResults, Zendel::zdiPhysicsService* physics);
    // Draws the result chain: hits from their point to the ray's end (flag 2,
    // colour 0) and from the start to the point (flag 1, colour 1), misses
    // along the whole ray (flag 4, colour 2). Colours are RGBA.
    void drawDebug(const uint8_t colours[3][4], uint32_t flags) const;

    Zendel::zdiQueryShape* getFirst() const { return m_chain.getFirst(); }
    Zendel::zdiQueryShape* getLast() const { return m_chain.getLast(); }
    Zendel::zdiQueryShape* getResultFirst() const { return m_resultFirst; }
    Zendel::zdiQueryShape* getResultLast() const { return m_resultLast; }
    bool ownsShapes() const { return m_ownsShapes != 0; }
    void setCollectResults(bool collect) { m_collectResults = collect ? 1 : 0; }
    bool collectsResults() const { return m_collectResults != 0; }
    // Makes this range a view of another's chain (it must not own it).
    void viewChain(Zendel::zdiQueryShape* first, Zendel::zdiQueryShape* last) { m_chain.view(first, last); }
    // The owner's world, or null.
    Zendel::zdiWorld* getWorld() const;

private:
    pgmRayChain m_chain;
    Zendel::zdiQueryShape* m_resultFirst = nullptr;
    Zendel::zdiQueryShape* m_resultLast = nullptr;
    uint8_t m_ownsShapes;
    uint8_t m_collectResults = 0;
};
} // namespace ZendelGame
