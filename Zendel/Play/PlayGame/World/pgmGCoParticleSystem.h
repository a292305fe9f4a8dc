#pragma once
// pgmGCoParticleSystem ("GameParticleSystem"): a placed particle emitter;
// beside the placement, whether it emits ("EmissionEnable" of the emitter,
// true when unknown). The editor can also restart it.

#include "Play/PlayGame/World/pgmGCoGameplayObjectSwitch.h"

namespace ZendelGame
{
class pgmGCoParticleSystem : public pgmGCoGameplayObjectSwitch
{
    GCO_DECLARE_CLASS()

public:
    explicit pgmGCoParticleSystem(Zendel::zdiEngineId engineComponent);
    static gcoGameObject* createWithArg(uintptr_t id);

    // Sets the emitter's "Restart" to the flag, enabled or not.
    void restart(bool flag);

protected:
    void writeSwitch(bool value) override;
    bool readSwitch() const override;
    // Only the emission is written.
    void onStateRead() override;
};
} // namespace ZendelGame
