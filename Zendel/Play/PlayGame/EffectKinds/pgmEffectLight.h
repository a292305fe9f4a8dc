#pragma once
// pgmEffectLight ("EffectLight"): a light node made under the subject from
// the definition's light settings, lighting the scene while the effect runs.
// Its first stop request is put off by one update (the light goes out on
// the next one); meanwhile the effect counts as finished, so its container
// does not wait for it.

#include "Play/PlayGame/EffectKinds/pgmEffectAttached.h"

namespace ZendelGame
{
class pgmEffectLight : public pgmEffectAttached
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectLight() = default;
    static gcoGameObject* create();

    // The light node "EffectLight" of type "LIGHTNODE", its parameters set
    // and switched on.
    void getAttachNode(Zendel::zdiHandle* out) override;
    // The attached start, then the renderer lights with it.
    void onStart() override;
    // The renderer lets it go, then the attached stop.
    void onStop() override;
    bool requestStop(int32_t kind) override;
    bool isFinished() const override;
    // "LIGHT : <model file>  ON  <attach node>".
    void getDebugText(CommonCore::zdString& out) const override;

    bool isStopping() const { return m_stopping; }
    bool isEnabled() const { return m_enabled; }

private:
    bool m_stopping = false;
    bool m_enabled = false;
};
} // namespace ZendelGame
