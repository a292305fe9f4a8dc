#pragma once
// pgmEffectAddCharacterQuickInfo: shows a floating text (a public name of the
// data) over a living subject at its start, then stops itself.

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class pgmEffectAddCharacterQuickInfo : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectAddCharacterQuickInfo() = default;
    static gcoGameObject* create();

    // The base, then STOP_SELF.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    void getDebugText(CommonCore::zdString& out) const override;
};
} // namespace ZendelGame
