#pragma once
// pgmGCoEffectController (component "PlayEffectController"): holds and steps
// the running effects whose subject is its actor. Effects of every container
// that lands on the actor are stored here; each frame the effect manager has
// the controller activate its new effects, update them all and let go of the
// ENDED ones (taken out of their container and released through the
// factory).

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameComponent.h"

namespace ZendelGame
{
class gcoGameActor;
class pgmEffect;
class pgmEffectInstanceContext;
struct gcoFrameData;
struct pliEffect;

class pgmGCoEffectController : public gcoGameComponent
{
    GCO_DECLARE_CLASS()

public:
    using gcoGameComponent::gcoGameComponent;
    ~pgmGCoEffectController() override;
    static gcoGameObject* createWithArg(uintptr_t id);

    // Its effects are ended and released; the effect manager forgets the
    // containers that involve its actor.
    void release(bool destroying) override;

    // Makes the effect for the definition and binds it to the instance
    // context; null when the factory makes none or the binding is refused.
    pgmEffect* createEffect(const pliEffect* definition, pgmEffectInstanceContext* context);
    // Effects still in state NONE are activated.
    void activateEffects(int32_t word);
    // Every effect is updated (last to first), then the ENDED ones go.
    void updateEffects(const gcoFrameData* frame);
    // activateEffects then updateEffects: one full step.
    void update(const gcoFrameData* frame);
    // Drops the effect from the list without releasing it.
    void forgetEffect(const pgmEffect* effect);
    // Every effect is ended, leaves its container and is released.
    void releaseAllEffects();

    int32_t countEffects() const { return m_effects.getCount(); }
    pgmEffect* getEffect(int32_t index) const { return m_effects[index]; }

private:
    void releaseEffectAt(int32_t index);

    CommonCore::zdVector<pgmEffect*> m_effects;
};

// The actor's effect controller; null without actor or controller.
pgmGCoEffectController* pgmGetEffectController(gcoGameActor* actor);
} // namespace ZendelGame
