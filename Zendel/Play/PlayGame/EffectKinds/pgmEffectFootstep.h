#pragma once
// pgmEffectFootstep ("EffectFootstep"): the sound of a character's step on
// the ground it stands on, from the footstep library's entry for the
// character's race, the ground material and the footstep kind. Steps of an
// animation being blended out (weight below 0.8) are not heard. Unless it
// is interruptible or has its own end, the effect ends at once and the
// sound plays out; otherwise the effect's end cuts the sound.

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class pgmEffectFootstep : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    // The least weight of the action's animation at which a step is heard.
    static constexpr float kMinimumWeight = 0.8f;

    pgmEffectFootstep() = default;
    static gcoGameObject* create();

    // The base; false while the decoration switch is off.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    void onStop() override;
    // "FOOTSTEP ".
    void getDebugText(CommonCore::zdString& out) const override;

    uint32_t getSound() const { return m_sound; }

private:
    bool keepsRunning() const;
    uint32_t m_sound = 0;
};
} // namespace ZendelGame
