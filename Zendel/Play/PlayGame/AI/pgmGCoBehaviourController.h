#pragma once
// pgmGCoBehaviourController (component "BehaviourController"): the
// artificial intelligence of a character. It builds the character's tree
// of behaviours from the behaviour set of the character's definition and of
// the spawn point that placed it, runs the tree once per frame (the fight
// manager's behaviour pass), suspends it while the world plays a cutscene
// (or has no game state), and saves the tree's state.
//
// The tree's root is an embedded pgmBehaviourSet. The controller owns the
// run-time set definition whose children are clones of the gathered
// definitions (library links replaced by the library behaviours they name),
// so that the tree never points into a library that may reload.
//
// It also owns the character's fighting character (pgmFightingCharacter),
// made when the fight first asks for it and freed with the controller.

#include "Game/GameCore/gcoGameActorObserver.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Play/PlayGame/AI/pgmBehaviourSet.h"

namespace CommonCore
{
class zdResourceHandler;
}

namespace ZendelGame
{
class gcoGameActor;
class pgmFightInstance;
class pgmFightingCharacter;
class pgmGAcGameState;
class pgmGAcSpawnCharacter;
struct pliBehaviourSet;
struct pliCharacter;

class pgmGCoBehaviourController : public gcoGameComponent
{
    GCO_DECLARE_CLASS()

public:
    explicit pgmGCoBehaviourController(Zendel::zdiEngineId engineComponent = 0);
    ~pgmGCoBehaviourController() override;
    static gcoGameObject* createWithArg(uintptr_t id);

    // A character's cached controller; for another actor its first
    // component of this class; null for a null actor or without one.
    static pgmGCoBehaviourController* fromActor(gcoGameActor* actor);

    // --- overrides
    // The component part, then the tree's.
    void release(bool destroying) override;
    // The root's details while the root draws; the root's overlay.
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;
    bool drawDebug(const float* transform, uint32_t* debugFlags) override;
    // Section "BehaviourController" version 1 (no fields of its own), then
    // the root set's state. The tree is not made from a save: the saved
    // states go to the behaviours built from the definitions.
    bool serializeState(Zendel::zdiArchive& archive) override;
    // The root drives the owner.
    void onAttach() override;
    // The tree built again from the stored definition (a character reset
    // for a new life); behaviours never survive it.
    void rebuild() override;

    // --- the tree
    // Stores the definition and builds the tree again.
    void setCharacterDefinition(const pliCharacter* definition);
    const pliCharacter* getCharacterDefinition() const { return m_characterDefinition; }
    // One frame: first the cutscene suspension (pausing or resuming the
    // tree once per change), then, unless suspended, the root's step (its
    // own conditions are never evaluated).
    void update(const gcoFrameData* frame);

    // The game state of the world a behaviour pass runs in, looked up once
    // for the pass rather than by name for every controller. Once the game
    // state kept is released (a behaviour's command may end it) the rest of
    // the pass looks it up for every controller again, as a released actor
    // may still be found until it is destroyed; no game state is never kept,
    // so one made during the pass is found.
    class PassGameState final : public gcoGameActorObserver
    {
    public:
        explicit PassGameState(Zendel::zdiWorld* world) : m_world(world) {}
        PassGameState(const PassGameState&) = delete;
        PassGameState& operator=(const PassGameState&) = delete;
        ~PassGameState() override;
        // What pgmGAcGameState::findInWorld answers for that world.
        const pgmGAcGameState* get(Zendel::zdiWorld* world);
        void onActorDestroyed(gcoGameActor* actor) override;

    private:
        Zendel::zdiWorld* m_world;
        pgmGAcGameState* m_state = nullptr;
        bool m_released = false;
    };
    // update(frame) with the owner's game state taken from the pass.
    void update(const gcoFrameData* frame, PassGameState& pass);
    // Drops the behaviours that have nothing to do on the owner
    // (pgmBehaviour::isUsable over the root).
    void pruneBehaviours();
    // The definitions the tree of the character and its spawn point would
    // be built from, each with what it needs, for the character definition.
    static void collectBehaviourResources(CommonCore::zdResourceHandler& handler,
                                          const pliCharacter* characterDefinition, const pgmGAcSpawnCharacter* spawn);

    // The debug drawing of the first detection set of the tree and of the
    // first detection inside it (nothing unless both exist).
    void setDetectionDebug(bool on);

    pgmBehaviourSet& getRoot() { return m_root; }
    const pgmBehaviourSet& getRoot() const { return m_root; }
    const pliBehaviourSet* getRuntimeSet() const { return m_runtimeSet; }
    bool isSuspended() const { return m_suspended; }
    // Behaviours hold their conditions even while the fight manager does
    // not allow behaviours.
    bool getForceActivation() const { return m_forceActivation; }
    void setForceActivation(bool on) { m_forceActivation = on; }
    // --- the fighting character
    // Makes the owner's fighter for the fight with its side (nothing when
    // one exists); answers the controller's fighter, null when the host
    // refuses memory.
    pgmFightingCharacter* createFightingCharacter(pgmFightInstance* instance, int32_t side);
    pgmFightingCharacter* getOwnFightingCharacter() const { return m_fightingCharacter; }
    // Releases and frees the controller's fighter (it leaves the fight).
    void destroyOwnFightingCharacter();
    // The fighter held by the actor's controller; null for no actor, no
    // controller or no fighter.
    static pgmFightingCharacter* getFightingCharacter(const gcoGameActor* actor);
    // The actor's fighter, made when missing; null without controller.
    static pgmFightingCharacter* getOrCreateFightingCharacter(pgmFightInstance* instance, gcoGameActor* actor,
                                                              int32_t side);
    static void destroyFightingCharacter(const gcoGameActor* actor);

    // No behaviour of the tree keeps its guard from now on (a definition of
    // the tree is handed out for editing); the tree built next keeps them
    // again.
    void dropKeptGuards();

    // The tree's flags follow the owner's death (pgmBehaviourSet::kFlagOwnerDead).
    void setOwnerDead(bool dead);
    uint32_t getBehaviourSetFlags() const { return m_root.getFlags(); }

private:
    void buildTree();
    // Every behaviour of the tree just built keeps its guard (see
    // pgmBehaviour::keepGuardIn), the compact sets side by side in
    // m_keptGuards.
    void keepGuards();
    // Destroys the cloned definitions and empties the run-time set.
    void releaseRuntimeDefinitions();
    gcoGameActor* getOwnerActor() const;
    // update's step once the owner's game state is known.
    void updateIn(const gcoFrameData* frame, const pgmGAcGameState* gameState);
    // A character's fighter is made with it, out of any fight, and its
    // first fight takes it (see makeReadyFighter in the source).
    void makeReadyFighter();
    void dropReadyFighter();

    bool m_suspended = false;
    const pliCharacter* m_characterDefinition = nullptr;
    pliBehaviourSet* m_runtimeSet = nullptr;
    pgmBehaviourSet m_root;
    pgmFightingCharacter* m_fightingCharacter = nullptr;
    // Made with the character, not yet taken by a fight.
    pgmFightingCharacter* m_readyFighter = nullptr;
    bool m_forceActivation = false;
    // The compact guards of the tree's behaviours, read every frame: one
    // block per tree rather than the set, array, entry and name blocks of
    // every cloned definition. Kept when the tree is built again.
    CommonCore::zdVector<pliCompactConditionSet> m_keptGuards;
};
} // namespace ZendelGame
