#pragma once
// pgmEffectContext: what an effect runs with: its owner and the result of
// the attack that launched it.

#include "Play/PlayGame/pgmAttackResult.h"

namespace ZendelGame
{
class gcoGameActor;
class gcoActionContext;
class pgmEffect;

class pgmEffectContext
{
public:
    explicit pgmEffectContext(gcoGameActor* owner = nullptr) : m_owner(owner) {}

    gcoGameActor* getOwner() const { return m_owner; }
    pgmAttackResult& getAttackResult() { return m_attackResult; }
    const pgmAttackResult& getAttackResult() const { return m_attackResult; }

    // The first object parameter of the context that is an effect, or null.
    static pgmEffect* findEffect(const gcoActionContext& context);

private:
    gcoGameActor* m_owner;
    pgmAttackResult m_attackResult;
};
} // namespace ZendelGame
