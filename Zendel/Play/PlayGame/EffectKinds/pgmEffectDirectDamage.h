#pragma once
// pgmEffectDirectDamage: damage without an attack roll (traps, damage over
// time, scripted damage): the launcher's damage attribute and the
// definition's multipliers against the subject's defences, applied through
// the fight manager once, at the start. A trap credits the actor its
// launcher names as associated object (who placed it), and a trap that kills
// marks the death as violent, and from behind unless its placer stands
// behind the victim.

#include "Play/PlayGame/Effects/pgmEffect.h"
#include "Play/PlayGame/Fights/pgmAttackResult.h"

namespace ZendelGame
{
class pgmEffectDirectDamage : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectDirectDamage() = default;
    static gcoGameObject* create();

    void onStart() override;

    const pgmAttackResult& getAttackResult() const { return m_result; }

private:
    pgmAttackResult m_result;
};
} // namespace ZendelGame
