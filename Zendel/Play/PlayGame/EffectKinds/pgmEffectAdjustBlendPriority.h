#pragma once
// pgmEffectAdjustBlendPriority ("EffectAdjustBlendPriority"): changes how
// strongly one body part of the action that runs its container claims the
// character's blend (the legs, say, once the character walks fast enough
// for the action's upper body to let the walk show through). With a
// minDisplacementSpeed it waits until the character's displacement
// animation weighs more than that; it then acts once and ends.

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class pgmEffectAdjustBlendPriority : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectAdjustBlendPriority() = default;
    static gcoGameObject* create();

    void update(const gcoFrameData* frame) override;
};
} // namespace ZendelGame
