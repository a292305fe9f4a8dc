#pragma once
// pgmEffectLookAt ("EffectLookAt"): switches the look-at of the character it runs on (the
// subject) on or off while it runs, by a value pushed on the subject's
// ALLOW_LOOK_AT state (0 allows, 1 forbids) and withdrawn at its stop.

#include "Play/PlayGame/Effects/pgmEffect.h"
#include "Play/PlayGame/Utils/pgmValueStack.h"

namespace ZendelGame
{
class pgmEffectLookAt : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectLookAt() = default;
    static gcoGameObject* create();

    // The base, then flag 0x01: a look-at never started ends without hooks.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    void onStop() override;

private:
    pgmValueStackHandle<int32_t> m_pushed;
    bool m_hasPushed = false;
};
} // namespace ZendelGame
