#pragma once
// pgmEffectPersonnalFastMotion ("EffectPersonnalFastMotion"): sets the personal speed factor of the
// character it runs on (the subject), which scales its action and effect
// timers, while it runs, and puts it back to 1 at its stop (whatever it was
// before: a later fast motion is cut short by an earlier one's end).

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class pgmEffectPersonnalFastMotion : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectPersonnalFastMotion() = default;
    static gcoGameObject* create();

    // The base, then flag 0x01.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    void onStop() override;
};
} // namespace ZendelGame
