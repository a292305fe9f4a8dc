#pragma once
// pgmEffectVibration ("EffectVibration"): shakes the pad of the active input
// device while the effect runs. It is not placed on a node. A one-shot (no
// interruption, a positive duration) stops its effect at once and leaves the
// vibration to run out by itself; otherwise the effect's end stops it.

#include "Play/PlayGame/EffectKinds/pgmEffectAttached.h"

namespace ZendelGame
{
class pgmEffectVibration : public pgmEffectAttached
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectVibration() = default;
    static gcoGameObject* create();

    // Prepares the vibration from the definition's envelope (frames of 1/30 s).
    void getAttachNode(Zendel::zdiHandle* out) override;
    // The attached start, then the vibration is felt.
    void onStart() override;
    void onStop() override;
    // "VIBRATION".
    void getDebugText(CommonCore::zdString& out) const override;
    // No interruption and the effect ends itself (a positive duration).
    virtual bool isOneShot() const;
};
} // namespace ZendelGame
