#pragma once
// pgmEffectTick: launches its child effects at its start and then every
// period (its definition's time, in seconds of its launcher's time) for as
// long as it runs; a frame that passes several periods launches them that
// many times. Each launch is a container of its own on every target of its
// container's launch context, living on by its own rules. An effect ended
// before it started still launches its children once.

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class pgmEffectTick : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectTick() = default;
    static gcoGameObject* create();

    // The base, then flag 2.
    bool bindDefinition(const pliEffect* definition) override;
    // The base, then the period is read.
    bool bindContainer(pgmEffectSet* parent, pgmEffectInstanceContext* context) override;
    void update(const gcoFrameData* frame) override;
    void onStart() override;
    // "EffectTick: next tick in Ns".
    void getDebugText(CommonCore::zdString& out) const override;

    float getSecondsLeft() const { return m_secondsLeft; }
    float getPeriod() const { return m_period; }

private:
    // One launch of every child.
    void launchChildren();

    float m_secondsLeft = 0.0f;
    float m_period = 0.0f;
};
} // namespace ZendelGame
