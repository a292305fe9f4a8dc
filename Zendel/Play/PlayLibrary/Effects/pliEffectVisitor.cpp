/*
 * Walks an effect tree by recursion. All levels share one path array in walk's stack frame, and
 * the visit count and cut flag start afresh with each walk.
 */
#include "Play/PlayLibrary/Effects/pliEffectVisitor.h"

#include "Play/PlayLibrary/Effects/pliEffect.h"
#include "Play/PlayLibrary/Effects/pliEffectIterator.h"

namespace ZendelGame
{
uint32_t pliEffectVisitor::walk(const pliEffect* effect)
{
    m_visits = 0;
    m_cut = false;
    const pliEffect* path[kMaxDepth];
    return walkNode(effect, path, 0);
}

uint32_t pliEffectVisitor::walkNode(const pliEffect* effect, const pliEffect** path, uint32_t depth)
{
    if (!effect)
        return kAll;
    if (m_visits >= kMaxVisits)
    {
        m_cut = true;
        return 0;
    }
    // A node already on the way down would start the same descent again.
    if (depth >= kMaxDepth)
    {
        m_cut = true;
        return kNext;
    }
    // Only ancestors are compared, so a node reached again through a sibling branch is visited
    // again.
    for (uint32_t i = 0; i < depth; ++i)
    {
        if (path[i] == effect)
        {
            m_cut = true;
            return kNext;
        }
    }

    ++m_visits;
    const uint32_t flags = visit(effect);
    if (!(flags & kDescend))
        return flags;

    // Each level writes its own slot before going down, so a child at depth + 1 finds exactly its
    // ancestors in the slots below that index.
    path[depth] = effect;
    for (pliEffectIterator it(effect); it.isValid(); it.next())
    {
        if (!(walkNode(it.current(), path, depth + 1) & kNext))
            break;
    }
    return flags;
}
} // namespace ZendelGame
