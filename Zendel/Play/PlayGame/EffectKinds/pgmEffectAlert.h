#pragma once
// pgmEffectAlert ("EffectAlert"): makes the character it runs on (the subject) and the
// other character (the container's owner, or the launch target when the
// subject is the owner) opponents in the fight, the subject engaging. It
// acts once, at its start.

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class pgmEffectAlert : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectAlert() = default;
    static gcoGameObject* create();

    // The base, then STOP_SELF.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    // "ALERT".
    void getDebugText(CommonCore::zdString& out) const override;
};
} // namespace ZendelGame
