#pragma once
// pgmScratchEffectContext: a launch context for the length of a scope. The
// launches of a fight build one for nearly every blow, step and impact, and
// a context of more than one parameter asks the host for a node per extra
// parameter: the scope borrows a context the effect manager keeps, whose
// nodes and area list stay from launch to launch, and gives it back reset.
// Without a manager (or when the host refuses a new one) it uses a context
// of its own, as a local would be.

#include "Play/PlayGame/Effects/pgmEffectContext.h"

namespace ZendelGame
{
class gcoGameActor;

class pgmScratchEffectContext
{
public:
    // A context as new, with that owner.
    explicit pgmScratchEffectContext(gcoGameActor* owner = nullptr);
    ~pgmScratchEffectContext();
    pgmScratchEffectContext(const pgmScratchEffectContext&) = delete;
    pgmScratchEffectContext& operator=(const pgmScratchEffectContext&) = delete;

    pgmEffectContext& get() { return *m_context; }
    // Whether the context is one the effect manager keeps.
    bool isKept() const { return m_context != &m_own; }

private:
    pgmEffectContext m_own;
    pgmEffectContext* m_context;
};
} // namespace ZendelGame
