#pragma once
// pgmEffectRepulsionPower ("EffectRepulsionPower"): sets how hard the body of the character it runs on
// (the subject) pushes others away (WEAK, NORMAL or STRONG) while it runs,
// and NORMAL again at its stop.

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class pgmEffectRepulsionPower : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectRepulsionPower() = default;
    static gcoGameObject* create();

    void onStart() override;
    void onStop() override;
    // "RepulsionPower = <value name>" ("UNKNOWN" for a value without one).
    void getDebugText(CommonCore::zdString& out) const override;
};
} // namespace ZendelGame
