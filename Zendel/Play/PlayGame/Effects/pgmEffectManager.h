#pragma once
// The effect manager: owns the effect factory and the live effect
// containers, launches effect definitions into containers, and once a frame
// steps every effect controller of the world and then every container,
// freeing those that are over.
//
// A singleton of the game data object (registered name "EffectManager").

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoSingleton.h"
#include "Play/PlayGame/Effects/pgmEffectDebugLog.h"
#include "Play/PlayGame/Effects/pgmEffectEnvironnementController.h"
#include "Play/PlayGame/Effects/pgmEffectFactory.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
class gcoActionParam;
class gcoGameActor;
class pgmEffect;
class pgmEffectContainer;
class pgmEffectContext;
class pgmEffectInstanceContext;
struct gcoFrameData;
struct pgmEffectSource;
struct pliEffect;

class pgmEffectManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pgmEffectManager)

public:
    // The debug settings of the debug display: stored and published, read by
    // no other part of the module.
    struct DebugSettings
    {
        // "INPUT" 0, "INPUT_TARGET" 1, "NAME" 2.
        int32_t drawTarget = 0;
        CommonCore::zdString drawName;
        // "NONE" 0, "TYPE" 1, "TEXT" 2.
        int32_t filterMode = 2;
        CommonCore::zdString filterValue;
        // True when the module runs as the editor.
        bool event = false;
        // ERROR, ACTION, SKILL, EQUIPMENT, EVENT_LIFE_RAGE, EVENT_COMBAT,
        // PASSIVE, ALL.
        bool categories[8] = {false, true, true, true, false, true, true, false};
    };

    pgmEffectManager();
    // Every remaining container is destroyed without notification, its
    // effects released first.
    ~pgmEffectManager() override;

    // The level going away ({2, 8} with its world): every effect of the
    // world is released and every container freed. A session start ({5, 8})
    // or a reload of the effects library ({4, n} naming it) has the event
    // effects launched again on the next update; a reload also loads the
    // resources of every entry of the new library at once.
    void onGameEvent(const gcoGameEvent* event) override;

    // Relaunches the passive and stance event effects when asked, activates
    // and updates every enabled effect controller of the world, turns the
    // one-shot "log all" switch into every controller's show-log flag, then
    // decides the life of every container (last to first), freeing the dead
    // ones. Nothing without a world.
    virtual void updateEffects(const gcoFrameData* frameData, Zendel::zdiWorld* world);

    // --- launching
    // A new container with its own copy of the context, appended to the
    // list; null when the host refuses the memory. Under a parent container
    // with an active life controller, the new container's effects obey that
    // controller (through a delegate) and keep it alive while they live.
    pgmEffectContainer* createContainer(const pgmEffectContext& context, pgmEffectContainer* parent = nullptr);
    // A new started container for the definition, on every target of a
    // copy of the context relaunched in the direction (0 the same owner and
    // target, 1 swapped, both without area targets; any other: the context
    // as it is); see pgmEffectContext::setFromContext.
    pgmEffectContainer* launchEffectFromContext(const pliEffect* definition, const pgmEffectContext& context,
                                                int32_t direction);
    // createContainer, the target mask, then launchIntoContainer.
    pgmEffectContainer* launchEffect(const pliEffect* definition, const pgmEffectContext& context, int32_t targetMask,
                                     bool startNow);
    // One effect per target the container's mask chooses (owner, target,
    // area targets); then, when startNow, the container starts. An extra
    // parameter (the equipment slot an event effect comes from) goes in
    // front of each effect's parameters.
    void launchIntoContainer(const pliEffect* definition, pgmEffectContainer* container, bool startNow,
                             const gcoActionParam* extra = nullptr);
    // The effect for one actor, stored in its effect controller; null for
    // an actor without one, a definition without running effect, or a
    // refused binding.
    pgmEffect* addEffectForTarget(const pliEffect* definition, pgmEffectContainer* container,
                                  const pgmEffectSource& source, const gcoActionParam* extra = nullptr);
    void removeEffectFromContainer(const pgmEffect* effect, pgmEffectContainer* container);
    // Raises an effect-controller event with the caller's context (so that
    // its attack result, and the parameter word in it, reach the event
    // effects): with kEventOnOwner on the context's owner, with
    // kEventOnTarget on its target actor, each through its effect
    // controller's launchEventEffects (target mask -1). Whether an effect
    // controller was reached.
    static constexpr int32_t kEventOnOwner = 1;
    static constexpr int32_t kEventOnTarget = 2;
    bool launchOnOwnerAndTarget(int32_t eventKind, const pgmEffectContext& context, int32_t flags);
    // A container asked to end: one that never started dies; one that runs
    // ends when its life controllers let it.
    void requestEnd(pgmEffectContainer* container);
    // An actor's effect controller goes: the containers that involve it die
    // (and a despawn queued for it is dropped).
    void onActorRemoved(gcoGameActor* actor);
    // The actor is despawned at the end of the next updateEffects (an effect
    // may not destroy its own subject while it runs). False without memory.
    bool queueDespawn(gcoGameActor* actor);

    // The environments shown (screen filters); rebuilt when a level's
    // objects are ready, cleared when it goes, updated after the effects.
    pgmEffectEnvironnementController& getEnvironmentController() { return m_environment; }
    // Stores the filter (0 none, 1 furtive, 2 berserk, 3 test) and has the
    // host's renderer show it; any other value is only stored.
    void setScreenFilter(int32_t filter);
    int32_t getScreenFilter() const { return m_screenFilter; }
    int32_t getQueuedDespawnCount() const { return m_despawnQueue.getCount(); }
    // A game event the actor received reaches the effects of every container
    // that involves it.
    void forwardActorEvent(const gcoGameEvent* event, gcoGameActor* actor);

    // Every effect controller of the world releases all its effects.
    void releaseAllEffects(Zendel::zdiWorld* world);
    // Every effect controller of the world launches its event effects of
    // that kind again (empty source, every target).
    void relaunchEventEffects(Zendel::zdiWorld* world, int32_t eventKind);
    void requestEventEffectsRestart() { m_restartEventEffects = true; }
    bool isEventEffectsRestartRequested() const { return m_restartEventEffects; }
    // One-shot: the next update sets the show-log flag of every effect
    // controller of the world, so that their new effects report their events.
    void setDebugLogAll(bool on) { m_debugLogAll = on; }
    bool getDebugLogAll() const { return m_debugLogAll; }
    bool getDrawCountPerActor() const { return m_drawCountPerActor; }
    void setDrawCountPerActor(bool on) { m_drawCountPerActor = on; }
    DebugSettings& getDebugSettings() { return m_debugSettings; }

    int32_t getContainerCount() const { return m_containers.getCount() - m_holeCount; }
    pgmEffectContainer* getContainer(int32_t index) const
    {
        return m_containers[index < m_holeStart ? index : index + m_holeCount];
    }
    pgmEffectFactory& getFactory() { return m_factory; }
    // Where effects that report their events write them.
    pgmEffectDebugLog& getDebugLog() { return m_debugLog; }
    bool getDebugDraw() const { return m_debugDraw; }
    void setDebugDraw(bool on) { m_debugDraw = on; }
    // The manager's debug draw: failed effects are kept, ENDED ones linger.
    static bool isDebugDrawOn();

    // Containers and instance contexts come and go with every launch: the
    // manager keeps those it is done with, their lists' storage included,
    // and hands them out again, so that a steady stream of launches asks
    // the host for nothing. The kept ones are freed when the level goes and
    // with the manager.
    // A fresh instance context (reused or new); null when the host refuses.
    pgmEffectInstanceContext* takeInstanceContext();
    // The context is reset and kept by the manager; without manager (or
    // room in its list) it is freed. Null is ignored.
    static void giveInstanceContext(pgmEffectInstanceContext* context);
    // A block for a life controller (see pgmEffectLifeController): a kept
    // one, or a new host block; null when the host refuses.
    static void* takeLifeControllerBlock();
    // The block of a destroyed life controller is kept by the manager;
    // without manager it goes back to the host. Null is ignored.
    static void giveLifeControllerBlock(void* block);
    // A launch context for a caller's scope (pgmScratchEffectContext): a
    // kept one, as new and with its lists' storage, or a new one; null when
    // the host refuses.
    pgmEffectContext* takeLaunchContext();
    // The context is reset and kept by the manager; without manager (or
    // room in its list) it is freed. Null is ignored.
    static void giveLaunchContext(pgmEffectContext* context);
    // Sets aside, for the launches of an actor being set up, that many more
    // containers with room in their lists (see
    // pgmEffectContainer::reserveRoom), instance contexts for their effects
    // and life controller blocks, with room in the manager's own lists for
    // them all: a fighter's first events and blows mid-fight then ask the
    // host for nothing. False when the host refused (what was made is kept).
    bool reserveLaunches(int32_t containers);
    // A kept launch context with room for a skill step's parameters, made
    // when none is kept. False when the host refused.
    bool reserveLaunchContext();
    int32_t getSpareContainerCount() const { return m_spareContainers.getCount(); }
    int32_t getSpareLaunchContextCount() const { return m_spareLaunchContexts.getCount(); }
    uint32_t getSpareLifeControllerCount() const { return m_spareLifeControllers.getKeptCount(); }
    int32_t getSpareInstanceContextCount() const { return m_spareInstances.getCount(); }
    // A listed container tells its record whether its next updateLife may
    // change anything (pgmEffectContainer::needsLifeUpdate).
    static void noteContainerLife(int32_t slot, bool needsUpdate);
    // The module-wide decoration switch ("EFFECT\EnableDecoration", on by
    // default): while it is off the effects that only show something on an
    // actor (models, lights, particles, sounds, footsteps) are not made.
    static bool isDecorationEnabled() { return s_decorationEnabled; }
    static void setDecorationEnabled(bool enabled) { s_decorationEnabled = enabled; }

private:
    // Observers and life-controller users are always told: they hold pointers
    // into the container.
    void destroyContainerAt(int32_t index);
    // Appends the container to the list with a record of its own; false
    // when the host refuses the room.
    bool listContainer(pgmEffectContainer* container);
    // The container's record goes back to the free ones.
    void freeLifeSlot(pgmEffectContainer* container);
    // Room in the list and the records for that many containers.
    bool reserveContainerList(int32_t count);
    // Releases the effects of a container out of the list and keeps it.
    void recycleContainer(pgmEffectContainer* container);
    // Decides the life of every container, last to first, freeing the dead.
    void updateContainerLives();
    // Closes the run of holes the dead containers of updateContainerLives
    // leave in the list; whatever walks or edits the list in place does this
    // first.
    void closeContainerHoles();
    // A fresh container (reused or new); null when the host refuses.
    pgmEffectContainer* takeContainer();
    // Frees the kept containers, instance contexts and life controller blocks.
    void freeSpares();

    static inline bool s_decorationEnabled = true;
    bool m_debugDraw = false;
    bool m_drawCountPerActor = false;
    bool m_debugLogAll = false;
    bool m_restartEventEffects = false;
    DebugSettings m_debugSettings;
    pgmEffectFactory m_factory;
    pgmEffectDebugLog m_debugLog;
    CommonCore::zdVector<pgmEffectContainer*> m_containers;
    // Beside each listed container (moved with it), the index of its record
    // in m_lifeRecords: the pass over the lives reads these two compact
    // arrays and goes to a container only when its record says its
    // updateLife may change something. Records do not move while their
    // container is listed; those of unlisted containers wait in
    // m_freeLifeSlots.
    CommonCore::zdVector<int32_t> m_containerSlots;
    CommonCore::zdVector<uint8_t> m_lifeRecords;
    CommonCore::zdVector<int32_t> m_freeLifeSlots;
    // While updateContainerLives runs: the run of freed slots in
    // m_containers (empty outside it, or once something closed it).
    int32_t m_holeStart = 0;
    int32_t m_holeCount = 0;
    CommonCore::zdVector<pgmEffectContainer*> m_spareContainers;
    CommonCore::zdVector<pgmEffectInstanceContext*> m_spareInstances;
    CommonCore::zdVector<pgmEffectContext*> m_spareLaunchContexts;
    gcoSpareBlocks m_spareLifeControllers;
    CommonCore::zdVector<gcoGameActor*> m_despawnQueue;
    pgmEffectEnvironnementController m_environment;
    int32_t m_screenFilter = 0;
};
} // namespace ZendelGame
