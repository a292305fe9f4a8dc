#pragma once
// gciKeyAction: a key that fires once when the playing time crosses it and
// may last (Duration, seconds). Its track calls trigger on the crossing and
// onPlayerEvent when the key's end is crossed; the player calls onStop when
// it rewinds and onSkip when it jumps over the key. Keys with work that lasts
// hand a key context to the player when they fire. Sections "KeyAction"
// version 1 (archives of format 13 and later) and "Key".

#include "Game/GameCinematic/gciKey.h"

namespace ZendelGame
{
class gcoGameActor;

class gciKeyAction : public gciKey
{
    GCO_DECLARE_CLASS()

public:
    gciKeyAction() = default;
    gciKeyAction(gciTrack* track, float time) : gciKey(track, time) {}

    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;
    float getLength(gciGAcCutscenePlayer* player) const override;

    virtual float getDuration() const;
    // Only a duration above 0 is kept.
    virtual void setDuration(float seconds);
    // Asked by the player's jump for a key whose span covers the jump.
    virtual bool canTrigger(gciGAcCutscenePlayer* player, gciBoundObject bound, const float& from, const float& to);
    virtual bool trigger(gciGAcCutscenePlayer* player, gciBoundObject bound) = 0;
    // Undoes the key's effect when the player rewinds.
    virtual bool onStop(gciGAcCutscenePlayer* player, gciBoundObject bound) = 0;
    // Brings the key's effect to what it is after a jump; alreadyReached:
    // the key's time was not after the time jumped from.
    virtual bool onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool alreadyReached) = 0;
    // The key's end (Time + length) was crossed.
    virtual void onPlayerEvent(gciGAcCutscenePlayer* player, gciBoundObject bound, const float& from, const float& to);

    float Duration = 0.0f;

    // The game actor bound to the engine object a key's handle is bound to
    // (null when the object is unknown or carries none).
    static gcoGameActor* findBoundActor(gciBoundObject bound);
};
} // namespace ZendelGame
