#pragma once
// pgmEffectSound: plays a sound event of a sound bank on its subject. The
// sound follows the subject's scene node, so it is not placed on a node.
// Its handle is handed to the host as soon as it is made (the host frees it
// when the sound ends); the effect only starts it and, unless it is a
// one-shot, cuts it at its stop. A one-shot (no interruption, no positive
// duration) stops itself as soon as it started and lets its sound play out.

#include "Play/PlayGame/EffectKinds/pgmEffectAttached.h"

namespace ZendelGame
{
class pgmEffectSound : public pgmEffectAttached
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectSound() = default;
    static gcoGameObject* create();

    void getAttachNode(Zendel::zdiHandle* out) override;
    void onStart() override;
    void onStop() override;
    // "SOUND : <event>  IN  <bank>".
    void getDebugText(CommonCore::zdString& out) const override;
    virtual bool isOneShot() const;
};
} // namespace ZendelGame
