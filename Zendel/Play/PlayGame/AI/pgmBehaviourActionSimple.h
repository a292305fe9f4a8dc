#pragma once
// pgmBehaviourActionSimple: the simple action a behaviour plays on its
// owner, which lets the behaviour take its next step the moment the action
// stops (so that an idle character picks its next action without waiting a
// frame).

#include "Play/PlayGame/Actions/pgmActionSimple.h"

namespace ZendelGame
{
class pgmBehaviour;

class pgmBehaviourActionSimple : public pgmActionSimple
{
public:
    explicit pgmBehaviourActionSimple(pgmBehaviour* behaviour = nullptr) : m_behaviour(behaviour) {}

    // The simple action's stop, then, while the behaviour's conditions
    // hold, one step of the behaviour with no time elapsed.
    void stop() override;

    pgmBehaviour* getBehaviour() const { return m_behaviour; }
    void setBehaviour(pgmBehaviour* behaviour) { m_behaviour = behaviour; }

private:
    pgmBehaviour* m_behaviour;
};
} // namespace ZendelGame
