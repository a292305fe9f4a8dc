#pragma once
// pgmEffectGraphicModel ("EffectGraphicModel"): a model of the definition's
// file shown on the subject at its attach node (where the blow went, for a
// missed attack) while the effect runs, playing its own animation; the
// effect ends itself once that animation has played through once.
// pgmEffectTrail derives from it.

#include "Play/PlayGame/EffectKinds/pgmEffectAttached.h"

namespace ZendelGame
{
class pgmEffectGraphicModel : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectGraphicModel() = default;
    static gcoGameObject* create();

    // The base, then flag 1 (a stop before the start ends it without
    // hooks); false while the decoration switch is off.
    bool bindDefinition(const pliEffect* definition) override;
    // The base, then the description; false without a model file.
    bool bindContainer(pgmEffectSet* parent, pgmEffectInstanceContext* context) override;
    // An effect without a model file stays inactive; the file goes to the
    // resource context `word`, or without one must be loaded already.
    void activateDefault(int32_t word) override;
    void onStart() override;
    void update(const gcoFrameData* frame) override;
    void onStop() override;
    // The owner's equipment reloaded its models: a running model finishes.
    void onActorEvent(const gcoGameEvent* event) override;
    // "GRAPHIC MODEL : <model file>".
    void getDebugText(CommonCore::zdString& out) const override;

    // File = filename with ".pgz", attach node = attachNode, reference node =
    // referenceNode.
    virtual void getModelDescription(pgmEffectModelDescription& out) const;

    const pgmEffectModelDescription& getDescription() const { return m_description; }
    Zendel::zdiHandle getModel() const { return m_model; }
    int32_t getAnimation() const { return m_animation; }

protected:
    pgmEffectModelDescription m_description;
    Zendel::zdiHandle m_model = 0;
    int32_t m_animation = 0;
};
} // namespace ZendelGame
