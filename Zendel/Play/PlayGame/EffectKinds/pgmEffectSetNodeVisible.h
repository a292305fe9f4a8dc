#pragma once
// pgmEffectSetNodeVisible: at its start, shows or hides a named child node of
// the subject's scene node, then stops itself. The change stays after the
// effect.

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class pgmEffectSetNodeVisible : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectSetNodeVisible() = default;
    static gcoGameObject* create();

    // The base, then STOP_SELF.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    void getDebugText(CommonCore::zdString& out) const override;
};
} // namespace ZendelGame
