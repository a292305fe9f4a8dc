#pragma once
// pgmEffectAddAttitude: at its start, adds its value to one attitude of a
// character towards the player (in the reputation controller of the game state
// of the subject's world), then stops itself.

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class pgmEffectAddAttitude : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectAddAttitude() = default;
    static gcoGameObject* create();

    // The base, then STOP_SELF.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
};
} // namespace ZendelGame
