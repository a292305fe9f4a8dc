#pragma once
// pciKeyMoveTo ("KeyMoveTo"): sends the character of its animated object to
// the actor of the engine object TargetName, or (Distance above 0) to the
// point Distance from it in the direction Orientation turns in its frame. A
// rewind stops the walk; a jump puts the character there at once, facing
// the way the point lies from the target (the target's heading when it goes
// to the target itself). A name that finds no actor makes the key do
// nothing at all. Section "KeyMoveTo" version 5, then the action key's.

#include "Play/PlayCinematic/pciKeyActChaMove.h"

namespace ZendelGame
{
class pciKeyMoveTo : public pciKeyActChaMove
{
    GCO_DECLARE_CLASS()

public:
    // The editor's speed presets over MaxSpeed.
    enum SpeedPreset : int32_t
    {
        CUSTOM = 0,
        WALK = 1,
        RUN = 2,
        SPRINT = 3,
    };
    static const CommonCore::zdEnumDictionaryEntry kSpeedPresets[];

    pciKeyMoveTo() : pciKeyActChaMove(-1.0f) {}
    static gcoGameObject* create();

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    bool trigger(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    bool onStop(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    bool onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool alreadyReached) override;

    int32_t getSpeedPreset() const;
    // CUSTOM changes nothing.
    void setSpeedPreset(int32_t preset);

    float OrientationTime = -1.0f;

private:
    // The walking character and the target actor (null for an empty name);
    // false when the name finds no actor or the key's object has none.
    bool resolve(gciGAcCutscenePlayer* player, gciBoundObject bound, gcoGameActor*& actor, gcoGameActor*& target) const;
};
} // namespace ZendelGame
