#pragma once
// pgmEffectSetCapsuleState ("EffectSetCapsuleState"): sets or clears one group of collision flags of
// the movement of the character it runs on (the subject) and ends at once;
// the change outlasts it.

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class pgmEffectSetCapsuleState : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectSetCapsuleState() = default;
    static gcoGameObject* create();

    void onStart() override;
    // "CapsuleState : true" or "CapsuleState : false" (the active field).
    void getDebugText(CommonCore::zdString& out) const override;
};
} // namespace ZendelGame
