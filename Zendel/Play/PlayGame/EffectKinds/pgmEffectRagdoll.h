#pragma once
// pgmEffectRagdoll ("EffectRagdoll"): switches the ragdoll of the character it runs on (the
// subject) on or off and ends at once; the switch outlasts it.

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class pgmEffectRagdoll : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectRagdoll() = default;
    static gcoGameObject* create();

    // The base, then STOP_SELF.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    // "RAGDOLL : true" or "RAGDOLL : false".
    void getDebugText(CommonCore::zdString& out) const override;
};
} // namespace ZendelGame
