#pragma once
// pgmEffectAddReputation: at its start, adds its value to a reputation of the
// game state of the subject's world, then stops itself.

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class pgmEffectAddReputation : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectAddReputation() = default;
    static gcoGameObject* create();

    // The base, then STOP_SELF.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
};
} // namespace ZendelGame
