#pragma once
// pliEffectResourceCollector: the walk that hands the resource files of an
// effect tree to a resource handler. Every node is visited (the visitor
// always answers kDescend | kNext), depth first, parents before children, and
// indirections are followed, so a library entry reached twice gives its
// files twice. Of each node, by the first rule that fits its kind:
//   - an attached effect (pliEffectAttached and every kind derived from it):
//     its "filename", always, empty or not;
//   - a lightning system: its "filename";
//   - a cutscene launch: its "fileName", always;
//   - a projectile: its "filename";
//   - a game-actor creation: the files of the game-actor definition named
//     "actorTag" (every file it needs, model included), unless the name is
//     null or empty.
// Other kinds add nothing. A text left null in the data is handed over as an
// empty name.
//
// A game-actor definition can hold effects that create that same actor
// again. While the files of a created actor are collected, a creation of an
// actor already being collected (further up the same collection) adds
// nothing, and at most kMaxActorNesting creations are followed one inside
// the other, so such data ends.

#include "Play/PlayLibrary/Effects/pliEffectVisitor.h"

namespace CommonCore
{
class zdResourceHandler;
}

namespace ZendelGame
{
class pliEffectResourceCollector : public pliEffectVisitor
{
public:
    static constexpr uint32_t kMaxActorNesting = 8;

    explicit pliEffectResourceCollector(CommonCore::zdResourceHandler& handler) : m_handler(handler) {}

    uint32_t visit(const pliEffect* effect) override;

    // The walk of `effect` by `collector`: 3, or 7 for a null effect.
    static uint32_t walk(const pliEffect* effect, pliEffectResourceCollector& collector)
    {
        return collector.walk(effect);
    }
    using pliEffectVisitor::walk;

    CommonCore::zdResourceHandler& getHandler() const { return m_handler; }

private:
    void addGameActor(const char* actorTag);

    CommonCore::zdResourceHandler& m_handler;
};
} // namespace ZendelGame
