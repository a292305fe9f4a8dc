#pragma once
// pgmEffectScale ("EffectScale"): changes the scale of the character it runs
// on (the subject) over goalDuration frames, to the definition's scale or,
// with restore, back to the scale of the character's model. With a
// goalDuration of 0 the scale is set at once and the effect ends.

#include "Common/CommonCore/zdVec3.h"
#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class pgmEffectScale : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectScale() = default;
    static gcoGameObject* create();

    // The base, then the time left from goalDuration.
    void schedule() override;
    void update(const gcoFrameData* frame) override;
    void onStart() override;
    // Finishes the change.
    void onStop() override;

private:
    void step(float seconds);

    CommonCore::zdVec3 m_rate;
    float m_timeLeft = -1.0f;
    bool m_scaling = false;
};
} // namespace ZendelGame
