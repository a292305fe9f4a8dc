#pragma once
// pgmEffectSetInputMode: at its start, sets the input mode of a character
// subject (NO_INPUT: it ignores the player's input), then stops itself. The
// mode stays after the effect.

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class pgmEffectSetInputMode : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectSetInputMode() = default;
    static gcoGameObject* create();

    // The base, then STOP_SELF.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    void getDebugText(CommonCore::zdString& out) const override;
};
} // namespace ZendelGame
