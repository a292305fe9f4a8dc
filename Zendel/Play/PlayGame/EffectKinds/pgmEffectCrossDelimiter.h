#pragma once
// pgmEffectCrossDelimiter ("EffectCrossDelimiter"): sends the container's
// owner to the other end of a crossing object. The object is the one the
// subject names as its associated object; its "action1" and "action2" nodes
// are its two ends, and the owner goes to the end farther from it ("action2"
// unless that one is strictly nearer), taking that end's orientation. It
// acts once, at its start.

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class pgmEffectCrossDelimiter : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectCrossDelimiter() = default;
    static gcoGameObject* create();

    void onStart() override;
    // "CROSSDELIMITER".
    void getDebugText(CommonCore::zdString& out) const override;
};
} // namespace ZendelGame
