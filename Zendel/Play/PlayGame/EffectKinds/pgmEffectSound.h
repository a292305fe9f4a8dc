#pragma once
// pgmEffectSound: plays a sound event of the sound bank its definition names
// on its subject (see pgmEffectSoundBase for how the sound lives).

#include "Play/PlayGame/EffectKinds/pgmEffectSoundBase.h"

namespace ZendelGame
{
class pgmEffectSound : public pgmEffectSoundBase
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectSound() = default;
    static gcoGameObject* create();

protected:
    const char* getLineName() const override;
    bool isInterruption() const override;
    // The definition's bank file and event, for any subject.
    bool chooseEvent(const gcoGameActor& subject, const char*& bank, CommonCore::zdString& event) const override;
    // "SOUND : <event>  IN  <bank>".
    const char* getDebugLabel() const override { return "SOUND"; }
    const char* getBankName() const override;
};
} // namespace ZendelGame
