#pragma once
// pgmEffectShaderParam: blends a named shader parameter of the subject's
// model from a start value to an end value over the last seconds of the
// effect's life (a smoothstep; the start value until then, the end value at
// once without an end or a blend time) and, unless persistent, sets the start
// value back at its stop. Through the subject's graphic controller when it has
// one, else on the subject's scene object (readied for it when bound). It
// binds only to a subject with a shader instance; only the launcher is a
// subject.

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class pgmEffectShaderParam : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectShaderParam() = default;
    static gcoGameObject* create();

    // Refuses a negative blend time.
    bool bindDefinition(const pliEffect* definition) override;
    // The base binding; false (and ENDED) without shader instance.
    bool bindContainer(pgmEffectSet* parent, pgmEffectInstanceContext* context) override;
    void onStart() override;
    void onStop() override;
    void update(const gcoFrameData* frame) override;
    uint32_t getTargetFlags() const override { return kTargetLauncher; }
    void getDebugText(CommonCore::zdString& out) const override;

    float getValue() const { return m_value; }

private:
    void setValue(float value);

    float m_blend = 0.0f;
    float m_value = 0.0f;
};
} // namespace ZendelGame
