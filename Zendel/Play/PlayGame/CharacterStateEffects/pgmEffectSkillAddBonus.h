#pragma once
// pgmEffectSkillAddBonus: changes an attribute of the character it is applied
// to while it runs. ADD adds to the attribute's bonus part, MULT adds the
// multiplier less one to its factor part (two bonuses of 1.2 make a factor of
// 0.4, not 0.44); the _PERCENTFROM forms scale the value by a source read at
// the start (a gauge ratio for the _PERCENT attributes, else an attribute's
// value) and take back exactly that amount, whatever the source became. Life
// keeps its percentage when the change moves the maximum.

#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkill.h"

namespace ZendelGame
{
class pgmEffectSkillAddBonus : public pgmEffectSkill
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectSkillAddBonus() = default;
    static gcoGameObject* create();

    // The base, then flags 1 and 2: a stop before the start runs neither
    // hook, an end before the start applies and takes back at once.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    void onStop() override;
    void getDebugText(CommonCore::zdString& out) const override;

private:
    // Applies (sign 1) or takes back (sign -1) the change on the state.
    void change(pgmCharacterState& state, float sign);

    bool m_applied = false;
    float m_appliedAmount = 0.0f;
};
} // namespace ZendelGame
