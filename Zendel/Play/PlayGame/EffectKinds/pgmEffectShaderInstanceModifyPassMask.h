#pragma once
// pgmEffectShaderInstanceModifyPassMask: at its start, enables or disables a
// named shader pass of the subject's model through its graphic controller
// (a subject without one is left alone), then stops itself. The change stays
// after the effect.

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class pgmEffectShaderInstanceModifyPassMask : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectShaderInstanceModifyPassMask() = default;
    static gcoGameObject* create();

    // The base, then STOP_SELF.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    void getDebugText(CommonCore::zdString& out) const override;
};
} // namespace ZendelGame
