#pragma once
// pgmEffectParticleSystem ("EffectParticleSystem"): a particle system of the
// model file emitting on the subject while the effect runs. Unless it may
// run for ever, it counts as finished as soon as it started (its container
// does not wait for it) and an effect with an end stops once the system's
// own length has passed. A stop request while it runs only stops the
// emission and lets the live particles die out before the effect ends.

#include "Play/PlayGame/EffectKinds/pgmEffectAttached.h"

namespace ZendelGame
{
class pgmEffectParticleSystem : public pgmEffectAttached
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectParticleSystem() = default;
    static gcoGameObject* create();

    // Starts the particle system on the subject and hangs it on the carrier
    // at the definition's translation, turned about the definition's axis.
    void getAttachNode(Zendel::zdiHandle* out) override;
    bool requestStop(int32_t kind) override;
    // The particles are cut, then the attached stop.
    void onStop() override;
    bool isFinished() const override;
    // "PARTICLE SYSTEM : <model file>  ON  <attach node>".
    void getDebugText(CommonCore::zdString& out) const override;

    bool isStopping() const { return m_stopping; }

private:
    bool m_stopping = false;
};
} // namespace ZendelGame
