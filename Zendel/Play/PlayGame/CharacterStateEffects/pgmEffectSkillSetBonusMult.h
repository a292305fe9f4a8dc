#pragma once
// pgmEffectSkillSetBonusMult: replaces the factor part of an attribute of the
// character with its value while it runs, and writes the factor it found back
// when it stops. Life keeps its percentage.

#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkill.h"

namespace ZendelGame
{
class pgmEffectSkillSetBonusMult : public pgmEffectSkill
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectSkillSetBonusMult() = default;
    static gcoGameObject* create();

    // The base, then flags 1 and 2: a stop before the start runs neither
    // hook, an end before the start applies and takes back at once.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    void onStop() override;
    void getDebugText(CommonCore::zdString& out) const override;

private:
    bool m_applied = false;
    float m_savedFactor = 0.0f;
};
} // namespace ZendelGame
