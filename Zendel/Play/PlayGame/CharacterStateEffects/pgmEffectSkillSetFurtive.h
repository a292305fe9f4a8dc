#pragma once
// pgmEffectSkillSetFurtive: sets the furtive flag of the character it is
// applied to, once, at its start, then stops itself. The flag stays as set
// when the effect ends: only another change moves it.

#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkill.h"

namespace ZendelGame
{
class pgmEffectSkillSetFurtive : public pgmEffectSkill
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectSkillSetFurtive() = default;
    static gcoGameObject* create();

    // The base, then STOP_SELF: once started it runs to its own stop.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    // "Invisible : true" or "Invisible : false".
    void getDebugText(CommonCore::zdString& out) const override;
};
} // namespace ZendelGame
