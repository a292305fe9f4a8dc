#pragma once
// pgmGCoSound ("GameSound"): a placed sound; beside the placement, whether
// it plays. The sound is the component object's first sub-object of kind 7,
// else 8, else 9; the engine also keeps, as the sound's emitter value,
// whether it starts on its own (the default copy).

#include "Play/PlayGame/World/pgmGCoGameplayObjectSwitch.h"

namespace ZendelGame
{
class pgmGCoSound : public pgmGCoGameplayObjectSwitch
{
    GCO_DECLARE_CLASS()

public:
    explicit pgmGCoSound(Zendel::zdiEngineId engineComponent);
    static gcoGameObject* createWithArg(uintptr_t id);

    // Nothing while switched off (true); else the default is handed to the
    // sound's emitter value and the current copy reset to it, unwritten.
    bool resetState() override;

protected:
    // Plays or stops the sound, then hands it the default as emitter value.
    void writeSwitch(bool value) override;
    // Whether it plays; false while switched off or without sound.
    bool readSwitch() const override;
    // The whole current state is written.
    void onStateRead() override;

private:
    Zendel::zdiEngineId soundObject() const;
};
} // namespace ZendelGame
