#pragma once
// pgmEffectSkillRevive: brings the character it is applied to back to life
// with the definition's share of its maxima. Acts once, at its start.

#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkill.h"

namespace ZendelGame
{
class pgmEffectSkillRevive : public pgmEffectSkill
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectSkillRevive() = default;
    static gcoGameObject* create();

    // The base, then STOP_SELF: once started it runs to its own stop.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    void getDebugText(CommonCore::zdString& out) const override;
};
} // namespace ZendelGame
