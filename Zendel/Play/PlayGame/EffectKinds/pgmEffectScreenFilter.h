#pragma once
// pgmEffectScreenFilter: the full-screen filter environment (furtive,
// berserk) with its audio mix; without a definition it shows no filter.

#include "Play/PlayGame/EffectKinds/pgmEffectEnvironnement.h"

namespace ZendelGame
{
class pgmEffectScreenFilter : public pgmEffectEnvironnement
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectScreenFilter() = default;
    static gcoGameObject* create();

    // Clears both filter mixes, switches on the one of its type and has the
    // effect manager show its filter.
    void apply() override;
    void getDebugText(CommonCore::zdString& out) const override;
};
} // namespace ZendelGame
