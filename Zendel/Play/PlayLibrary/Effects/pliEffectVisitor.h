#pragma once
// pliEffectVisitor: a walk over an effect tree. A visitor answers, for each
// node it visits, flags that steer the walk:
//   kDescend (1) walk this node's children,
//   kNext    (2) go on with the node's next sibling,
//   kMark    (4) the visitor's own mark (for example: the node looked for).
// walk(effect):
//   1. a null node answers kAll (7) without being visited;
//   2. the visitor visits the node;
//   3. without kDescend the walk answers the visitor's flags;
//   4. otherwise it walks the children (pliEffectIterator order) and stops
//      at the first child whose answer lacks kNext;
//   5. it answers the visitor's flags.
// Nodes are visited depth first, parents before children.
//
// Library data is outside input, and an indirection can lead back to a tree
// that holds it (or a set can list itself). A walk therefore never enters a
// node that is already on its way down from the root: such a child is left
// out and answers kNext, so its siblings are still walked. Paths end at
// kMaxDepth nodes the same way, and a walk visits at most kMaxVisits nodes:
// after that every node answers 0 (nothing, stop) and the walk winds up.
// wasCut() tells whether the last walk left anything out.
//
// The walk allocates nothing; its state lasts one call of walk().

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
struct pliEffect;

class pliEffectVisitor
{
public:
    static constexpr uint32_t kDescend = 1;
    static constexpr uint32_t kNext = 2;
    static constexpr uint32_t kMark = 4;
    static constexpr uint32_t kAll = kDescend | kNext | kMark;

    static constexpr uint32_t kMaxDepth = 64;
    static constexpr uint32_t kMaxVisits = 1u << 16;

    pliEffectVisitor() = default;
    pliEffectVisitor(const pliEffectVisitor&) = delete;
    pliEffectVisitor& operator=(const pliEffectVisitor&) = delete;

    // The flags of one visited node (never null).
    virtual uint32_t visit(const pliEffect* effect) = 0;

    uint32_t walk(const pliEffect* effect);

    bool wasCut() const { return m_cut; }
    uint32_t getVisitCount() const { return m_visits; }

protected:
    ~pliEffectVisitor() = default;

private:
    uint32_t walkNode(const pliEffect* effect, const pliEffect** path, uint32_t depth);

    uint32_t m_visits = 0;
    bool m_cut = false;
};
} // namespace ZendelGame
