#pragma once
// pgmGCoEffectController (component "PlayEffectController"): holds and steps
// the running effects whose subject is its actor. Effects of every container
// that lands on the actor are stored here; each frame the effect manager has
// the controller activate its new effects, update them all and let go of the
// ENDED ones (taken out of their container and released through the
// factory).
//
// It also launches the actor's event effects: the event effect sets of the
// component's definition and of the actor's definition, for one event kind
// at a time (passive, stance, ...), each launch in a container of its own
// whose life controller ends when the same kind is launched again.

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Play/PlayGame/pgmEffectLifeControllerObserver.h"

namespace ZendelGame
{
class gcoGameActor;
class pgmEffect;
class pgmEffectContext;
class pgmEffectInstanceContext;
class pgmEventEffectLifeController;
struct gcoFrameData;
struct pgmEffectSource;
struct pliEffect;
struct pliEventEffectSet;
struct pliGameActor;

class pgmGCoEffectController : public gcoGameComponent, public pgmEffectLifeControllerObserver
{
    GCO_DECLARE_CLASS()

public:
    using gcoGameComponent::gcoGameComponent;
    ~pgmGCoEffectController() override;
    static gcoGameObject* createWithArg(uintptr_t id);

    // Its effects are ended and released; the effect manager forgets the
    // containers that involve its actor.
    void release(bool destroying) override;
    // The actor is remembered: it may be cleared before the release.
    void setOwner(gcoGameObject* owner) override;
    // Disabled: every effect goes. Enabled: the passive, stance and
    // rage-at-minimum event effects are launched.
    void applyEnabled(bool enabled) override;
    // The event sets of the component's definition are registered.
    void applyLibraryElement() override;
    // Event life controllers are looked up live: nothing to forget.
    void onLifeControllerDestroyed(pgmEffectLifeController* controller) override;

    // With a definition its event sets are registered; with null every
    // effect goes and the registered sets are forgotten.
    void applyActorDefinition(const pliGameActor* definition);
    // The event effects of that kind, launched by the actor at the source.
    void launchEffectFrom(int32_t eventKind, const pgmEffectSource& source, int32_t targetMask);
    // The registered event sets of that kind launched in a new container
    // with a copy of the context; the previous launch of the kind ends at
    // once. Nothing while the actor is not in the level.
    void launchEventEffects(int32_t eventKind, const pgmEffectContext& context, int32_t targetMask);
    // Up to count unfinished effects of that definition are asked to stop.
    void stopEffectsOfDefinition(const pliEffect* definition, int32_t count);
    int32_t getEventSetCount() const { return m_eventSets.getCount(); }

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
    // The effect manager drops the containers that involve the actor.
    void leaveManager();
    template <typename Sets> void registerEventSets(const Sets& sets);
    // Every live life controller of this controller's event launches.
    template <typename Step> void forEachEventController(Step step);

    CommonCore::zdVector<pgmEffect*> m_effects;
    gcoGameActor* m_actor = nullptr;
    CommonCore::zdVector<const pliEventEffectSet*> m_eventSets;
};

// The actor's effect controller; null without actor or controller.
pgmGCoEffectController* pgmGetEffectController(gcoGameActor* actor);
} // namespace ZendelGame
