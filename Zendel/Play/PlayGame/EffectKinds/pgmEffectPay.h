#pragma once
// pgmEffectPay: pays the cost of the subject's current skill over its
// duration (a share of the cost per frame, the last frame paying what is left)
// or, without duration, all at once at its start. Only the launcher pays.

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class pgmEffectPay : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectPay() = default;
    static gcoGameObject* create();

    // The base; the rate is not set until the start.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    void update(const gcoFrameData* frame) override;
    uint32_t getTargetFlags() const override { return kTargetLauncher; }
    void getDebugText(CommonCore::zdString& out) const override;

    // Fraction of the cost per second (-1 until started, 0 when paid at once).
    float getRate() const { return m_rate; }
    float getPaid() const { return m_paid; }

private:
    // Pays that fraction of the cost through the subject's skill controller.
    void pay(float fraction);

    float m_rate = -1.0f;
    float m_paid = 0.0f;
};
} // namespace ZendelGame
