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
//
// Queries walk the effects as a tree: the children of an effect set (and the
// effect a link stands for) are visited after the listed effects, so a named
// effect (a library entry, made as a set) is found wherever it runs.
//
// Debug properties: "EFFECTS\AddEffect" and "EFFECTS\RemoveEffect" (a
// library entry launched on, or stopped on, the actor), "EFFECTS\EffectToCount"
// with "EFFECTS\EffectCount" (how many of that entry run), and the two
// shortcut entries "EFFECTS\DebugEffect0"/"1" launched by the buttons
// "EFFECTS\ActiveEffect0"/"1".

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Play/PlayGame/Effects/pgmEffectLifeControllerObserver.h"

namespace ZendelGame
{
class gcoGameActor;
class pgmEffect;
class pgmEffectContext;
class pgmEffectInstanceContext;
class pgmEffectFilter;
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
    // Not savable; the debug entries are "berserk_start" and "berserk_end".
    explicit pgmGCoEffectController(Zendel::zdiEngineId engineComponent = 0);
    ~pgmGCoEffectController() override;
    static gcoGameObject* createWithArg(uintptr_t id);

    // Its effects are ended and released; the effect manager forgets the
    // containers that involve its actor.
    void release(bool destroying) override;
    // The actor is remembered: it may be cleared before the release. A
    // character owner that kept this controller forgets it.
    void setOwner(gcoGameObject* owner) override;
    // Disabled: every effect goes. Enabled: the passive, stance and
    // rage-at-minimum event effects are launched.
    void applyEnabled(bool enabled) override;
    // The event sets of the component's definition are registered.
    void applyLibraryElement() override;
    // A released event life controller leaves the list of launches.
    void onLifeControllerDestroyed(pgmEffectLifeController* controller) override;
    // Game events of kind 5: a stance change launches the stance effects,
    // an equipment change reaches the containers of the actor, a level up
    // launches the level-up effects, code 35 releases every effect.
    void onGameEvent(const gcoGameEvent* event) override;
    // With the debug draw on, every effect draws its debug details.
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;
    // The section "PlayEffectController" (nothing of its own), then the base.
    bool serialize(Zendel::zdiArchive& archive) override;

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
    // A character whose interaction controller is not active forgets its
    // PASSIVE event sets.
    void dropPassiveEventSets();

    // --- queries over the effects, set children included
    // Appends every effect the filter accepts; false when the host refuses
    // the memory (what was appended stays).
    bool collectEffects(CommonCore::zdVector<pgmEffect*>& out, const pgmEffectFilter& filter);
    int32_t countEffects(const pgmEffectFilter& filter);
    // Unfinished effects of the library entry of that name.
    bool hasEffectNamed(const char* name) { return countEffectsNamed(name) > 0; }
    int32_t countEffectsNamed(const char* name);
    // The library entry of that name launched by the actor at once, on
    // every target; nothing when there is no such entry.
    void launchNamedEffect(const char* name);
    // One unfinished effect of the entry of that name asked to stop.
    void stopNamedEffect(const char* name);

    bool getShowLog() const { return m_showLog; }
    void setShowLog(bool on) { m_showLog = on; }
    bool getDebugDraw() const { return m_debugDraw; }
    void setDebugDraw(bool on) { m_debugDraw = on; }
    const char* getCountName() const { return m_countName.c_str(); }
    void setCountName(const char* name) { m_countName = name; }
    const char* getDebugEffectName(int32_t index) const { return m_debugNames[index & 1].c_str(); }
    void setDebugEffectName(int32_t index, const char* name) { m_debugNames[index & 1] = name; }

    // Makes the effect for the definition and binds it to the instance
    // context; null when the factory makes none or the binding is refused.
    pgmEffect* addEffect(const pliEffect* definition, pgmEffectInstanceContext* context);
    // Effects still in state NONE are activated; in the editor the first of
    // each definition is activated with its default presentation.
    void activateEffects(int32_t word);
    // Every half second the PASSIVE event effects re-check their start
    // conditions; every effect is updated (last to first), then the ENDED
    // ones go.
    void updateEffects(const gcoFrameData* frame);
    // activateEffects then updateEffects: one full step.
    void update(const gcoFrameData* frame);
    // Drops the effect from the list without releasing it.
    void forgetEffect(const pgmEffect* effect);
    // Every effect, in order, is finished when running, leaves its
    // container and is released.
    void releaseAllEffects();

    int32_t getEffectCount() const { return m_effects.getCount(); }
    pgmEffect* getEffect(int32_t index) const { return m_effects[index]; }

private:
    void releaseEffectAt(int32_t index);
    // The effect manager drops the containers that involve the actor.
    void leaveManager();
    // A character owner that kept this controller forgets it.
    void leaveOwnerCharacter();
    template <typename Sets> void registerEventSets(const Sets& sets);
    // Room for this actor's launches, made while it is set up rather than
    // at its first events mid-fight (see pgmEffectManager::reserveLaunches).
    void reserveLaunchRoom();
    // Every live life controller of this controller's event launches.
    template <typename Step> void forEachEventController(Step step);

    CommonCore::zdVector<pgmEffect*> m_effects;
    // The life controllers of this controller's event launches, oldest
    // first, while they live; when the host refused a place in the list,
    // the launches are looked up among the effect manager's containers.
    CommonCore::zdVector<pgmEventEffectLifeController*> m_eventControllers;
    bool m_eventControllersLost = false;
    // The room for its launches was set aside once (a library reload
    // applies the element again).
    bool m_reservedLaunches = false;
    // Seconds until the passive effects re-check their conditions. Read
    // every frame with the effect list: kept on its cache line.
    float m_passiveTimer = -1.0f;
    // Visits the effects and, breadth first, the children of the sets among
    // them; false when the host refused memory on the way (the walk then
    // misses what it could not list).
    template <typename Visit> bool walkEffects(Visit visit);
    // Suspends (or resumes) the life controllers of the PASSIVE launches.
    void suspendPassiveLaunches(bool suspended);

    gcoGameActor* m_actor = nullptr;
    CommonCore::zdVector<const pliEventEffectSet*> m_eventSets;
    bool m_showLog = false;
    bool m_debugDraw = false;
    // Work list of the queries.
    CommonCore::zdVector<pgmEffect*> m_scratch;
    // Editor only: the definitions whose first effect was activated.
    CommonCore::zdVector<const pliEffect*> m_activatedDefinitions;
    CommonCore::zdString m_countName;
    CommonCore::zdString m_debugNames[2];
};

// The actor's effect controller; null without actor or controller.
pgmGCoEffectController* pgmGetEffectController(gcoGameActor* actor);
} // namespace ZendelGame
