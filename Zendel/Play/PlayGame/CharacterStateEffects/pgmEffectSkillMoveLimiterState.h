#pragma once
// pgmEffectSkillMoveLimiterState: opens or closes a move limiter: the actor
// it is applied to when that is a limiter, else the limiter its associated
// object names in its world. Acts once, at its start; the limiter keeps the
// state (only a dynamic limiter changes).

#include "Play/PlayGame/CharacterStateEffects/pgmEffectSkill.h"

namespace ZendelGame
{
class pgmMoveLimiter;

class pgmEffectSkillMoveLimiterState : public pgmEffectSkill
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectSkillMoveLimiterState() = default;
    static gcoGameObject* create();

    // The base, then STOP_SELF: once started it runs to its own stop.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    void getDebugText(CommonCore::zdString& out) const override;

    // The limiter the effect acts on, or null.
    pgmMoveLimiter* findLimiter() const;
};
} // namespace ZendelGame
