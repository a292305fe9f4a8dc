#pragma once
// pgmEffectSlowMotion ("EffectSlowMotion"): slows (or speeds) the whole game while it runs: its
// request (set the time scale to value) goes in front of the time-scale
// stack of the world's game state at its start and leaves it at its stop;
// the host takes the scale the stack gives after each change.

#include "Play/PlayGame/Effects/pgmEffect.h"
#include "Play/PlayGame/Utils/pgmStackedValue.h"

namespace ZendelGame
{
class pgmEffectSlowMotion : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectSlowMotion() = default;
    // A request still in the stack leaves it.
    ~pgmEffectSlowMotion() override;
    static gcoGameObject* create();

    // The base, then flags 0x01 and 0x02.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    void onStop() override;

    const pgmStackedModifier& getRequest() const { return m_request; }

private:
    void unlinkRequest();

    pgmStackedModifier m_request{1.0f, 0};
};
} // namespace ZendelGame
