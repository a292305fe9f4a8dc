#pragma once
// pgmEffectTrail ("EffectTrail"): a graphic model hung at the neck of the
// launching character (its file as given, no extension change), bound to
// the character's skeleton. Only a character with a definition shows one.
// With its events reported, it names the model the action's own trail
// should have ("fxm_trail_<character-qualified action name>.pgz") and warns
// when the definition gives another.

#include "Play/PlayGame/EffectKinds/pgmEffectGraphicModel.h"

namespace ZendelGame
{
class pgmEffectTrail : public pgmEffectGraphicModel
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectTrail() = default;
    static gcoGameObject* create();

    void getModelDescription(pgmEffectModelDescription& out) const override;
    // The launcher only.
    uint32_t getTargetFlags() const override;
    void notify(uint32_t event, int32_t depth) override;
    // "TRAIL : <model file>".
    void getDebugText(CommonCore::zdString& out) const override;

    // The trail file the running action should have; false when the effect
    // does not run under an action or the subject is no character.
    bool getExpectedFile(CommonCore::zdString& out) const;
};
} // namespace ZendelGame
