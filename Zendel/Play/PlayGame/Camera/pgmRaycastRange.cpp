/*
 * Casts rays through the host's physics service and keeps two chains of query shapes: the rays
 * asked for, and the results collected from them. pgmRayChain needs the service handed in, while
 * pgmRaycastRange finds it, and its owner's world, by itself. The result chain is filled only in
 * release, so drawDebug, which reads that chain alone, shows nothing until a release has
 * collected.
 */
#include "Play/PlayGame/Camera/pgmRaycastRange.h"

#include "Game/GameCore/gcoGameLevelObject.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
namespace
{
constexpr int32_t kRaycastRangeDebugLayer = 5;

Zendel::zdiPhysicsService* physicsService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPhysicsService);
}
} // namespace

Zendel::zdiWorld* pgmRaycastRange::getWorld() const
{
    const gcoGameLevelObject* owner = gcoInstanceAs<gcoGameLevelObject>(m_owner);
    return owner ? owner->getWorld() : nullptr;
}

void pgmRayChain::appendShape(Zendel::zdiQueryShape* shape)
{
    if (!shape)
        return;
    if (!m_first)
        m_first = shape;
    // Only the end moves here; getShapeFlags walks by getNext, so the shape must already follow
    // the former last one.
    m_last = shape;
}

bool pgmRayChain::query(const pgmRayQuery& ray, Zendel::zdiPhysicsService* physics, Zendel::zdiWorld* world)
{
    if (!physics)
        return false;
    // Both ends go in by address so that the service can change them; true means only that the ray
    // was handed over.
    physics->runQuery(world, &m_first, &m_last, ray);
    return true;
}

int pgmRayChain::getShapeFlags() const
{
    int flags = 0;
    // A hit, a miss and a pending ray together give 2 | 4 | 1 = 7, so test single bits, not the
    // whole value.
    for (const Zendel::zdiQueryShape* shape = m_first; shape; shape = shape->getNext())
    {
        switch (shape->getState())
        {
        case pgmRaycastShapeState_Hit:
            flags |= kSomeHit;
            break;
        case pgmRaycastShapeState_Missed:
            flags |= kSomeMiss;
            break;
        case pgmRaycastShapeState_Cancelled:
            break;
        default:
            flags |= kPending;
            break;
        }
        // Ends at m_last rather than at a null next, since a chain set by view may be a stretch of
        // a longer one.
        if (shape == m_last)
            break;
    }
    return flags;
}

void pgmRayChain::free(Zendel::zdiPhysicsService* physics)
{
    if (physics && m_first)
        physics->releaseQuery(m_first, m_last);
    forget();
}

bool pgmRaycastRange::query(const pgmRayQuery& ray)
{
    Zendel::zdiPhysicsService* physics = physicsService();
    return physics && query(ray, physics, getWorld());
}

void pgmRaycastRange::release(bool freeShapes, bool withResults) { release(freeShapes, withResults, physicsService()); }

void pgmRaycastRange::release(bool freeShapes, bool withResults, Zendel::zdiPhysicsService* physics)
{
    Zendel::zdiQueryShape* first = m_chain.getFirst();
    // When results are wanted but the query chain is empty, the earlier results stay.
    if (m_resultFirst && (!withResults || first))
    {
        if (physics)
            physics->releaseQuery(m_resultFirst, m_resultLast);
        m_resultFirst = nullptr;
        m_resultLast = nullptr;
    }
    // Collecting reads the query chain, so it has to come before that chain is freed or forgotten.
    if (physics && m_collectResults && withResults && first && m_owner)
        physics->collectResults(getWorld(), first, m_chain.getLast(), &m_resultFirst, &m_resultLast);
    if (freeShapes && m_ownsShapes)
        m_chain.free(physics);
    else
        m_chain.forget();
}

void pgmRaycastRange::drawDebug(const uint8_t colours[3][4], uint32_t flags) const
{
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw)
        return;
    auto line = [&](const float* from, const float* to, const uint8_t* c)
    { draw->drawLine(from, to, c[0], c[1], c[2], c[3], kRaycastRangeDebugLayer); };
    for (const Zendel::zdiQueryShape* shape = m_resultFirst; shape; shape = shape->getNext())
    {
        const pgmRayQuery* ray = shape->getQuery();
        Zendel::zdiPhysicsHit hit;
        const int32_t state = shape->getResult(&hit);
        if (ray)
        {
            const float end[3] = {ray->start[0] + ray->direction[0] * ray->length,
                                  ray->start[1] + ray->direction[1] * ray->length,
                                  ray->start[2] + ray->direction[2] * ray->length};
            // With a start at x = 0, direction (1, 0, 0), length 10 and a hit at x = 4, flag 1
            // draws 0 to 4 and flag 2 draws 4 to 10.
            if (state == pgmRaycastShapeState_Hit)
            {
                if (flags & 2)
                    line(hit.position, end, colours[0]);
                if (flags & 1)
                    line(ray->start, hit.position, colours[1]);
            }
            else if (state == pgmRaycastShapeState_Missed && (flags & 4))
                line(ray->start, end, colours[2]);
        }
        if (shape == m_resultLast)
            break;
    }
}
} // namespace ZendelGame
