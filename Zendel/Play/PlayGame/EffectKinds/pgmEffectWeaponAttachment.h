#pragma once
// pgmEffectWeaponAttachment: changes how one of the subject's weapons is
// shown (in hand, on the body, hidden, dropped). It applies its mode at the
// start; an endless one stops there and leaves the mode as set, one with a
// duration applies it again every update so that other changes of the mode
// do not win while it runs.

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class pgmEffectWeaponAttachment : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectWeaponAttachment() = default;
    static gcoGameObject* create();

    // The base, then the effect stops itself when its duration runs out.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    void update(const gcoFrameData* frame) override;
    // The base, then on start "weaponAttachment - hand:<hand>   mode:<mode>".
    void notify(uint32_t event, int32_t depth) override;

protected:
    // Sets the mode on the weapon the hand names; a subject that is no
    // character stops the effect.
    void apply();
};
} // namespace ZendelGame
