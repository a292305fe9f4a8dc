#pragma once
// pgmEffectDisplayStateIcon: holds one display of a state icon over its
// subject while it runs (the character state counts the holders; the icon
// shows while any holds it).

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class pgmEffectDisplayStateIcon : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectDisplayStateIcon() = default;
    static gcoGameObject* create();

    void onStart() override;
    void onStop() override;
    void getDebugText(CommonCore::zdString& out) const override;

private:
    // Whether this effect added a display (so that only it is taken back).
    bool m_shown = false;
};
} // namespace ZendelGame
