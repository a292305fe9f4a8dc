#pragma once
// pgmGAcSpawn ("Spawn", abstract): a spawn point, a waypoint that owns one
// actor and decides, event by event, whether that actor is shown or hidden.
// The actor is wanted when the spawn is initiated (some player character
// stands in one of its four initiator masks) and its conditions hold, or
// when it was switched on by hand; and in every case only while the spawn
// itself is enabled in the world. Bit i of an initiator mask stands for the
// player character at index i of the game state's party.
//
// Initiators are set by the spawn triggers the player's characters carry
// (DISTANCE), by the spawn command of scripts and by squads (events
// PROPAGATE_SPAWN / PROPAGATE_DESPAWN with the initiating actor and the
// initiator kind).

#include "Play/PlayGame/World/pgmConditionList.h"
#include "Play/PlayGame/World/pgmWaypoint.h"

namespace ZendelGame
{
class pgmGAcSpawn : public pgmWaypoint
{
    GCO_DECLARE_CLASS()

public:
    // The initiator kinds (pliLibESpawnInitiator).
    static constexpr int32_t kInitiatorCount = 4;

    explicit pgmGAcSpawn(const char* label = nullptr);
    pgmGAcSpawn(const pgmGAcSpawn&) = delete;
    pgmGAcSpawn& operator=(const pgmGAcSpawn&) = delete;
    ~pgmGAcSpawn() override = default;

    // --- overrides
    // The actor part, then refresh: a disabled spawn hides its actor and a
    // re-enabled one shows it again when it is still wanted.
    void applyEnabled(bool enabled) override;
    // REFRESH_CONDITIONS and QUEST_STATE evaluate the conditions;
    // PROPAGATE_SPAWN / PROPAGATE_DESPAWN also set / clear the initiating
    // actor's bit in the mask of the given kind; a library reload shows or
    // hides the actor again even without a change. Every event then reaches
    // the actor part.
    void onGameEvent(const gcoGameEvent* event) override;

    // --- spawn operations
    bool hasInitiator() const;
    // Sets (on) or clears (off) the bits in the mask of that kind, then
    // refresh; an index outside the four kinds changes nothing.
    virtual void setInitiator(int32_t index, uint32_t bits, bool on);
    // Evaluates the conditions to spawn, then refresh.
    virtual void evaluateConditions();
    // What the concrete spawns do with their actor; nothing here.
    virtual void showActor();
    virtual void hideActor();

    // Decides whether the actor is wanted and shows or hides it when the
    // decision changed (or while a reload forces it).
    void refresh();
    // Switches the spawn on by hand, then refresh.
    void setActive(bool active);
    // 1 << the actor's index in its world's party, 0 for an actor that is
    // no player character (or none).
    static uint32_t initiatorBitOf(const gcoGameActor* actor);

    uint32_t getInitiator(int32_t index) const;
    bool isSpawned() const { return m_spawned; }
    bool isSpawnedManual() const { return m_spawnedManual; }
    bool getSpawnedCondition() const { return m_spawnedCondition; }
    pgmConditionList& getConditionsToSpawn() { return m_conditionsToSpawn; }

protected:
    bool m_reactOnEvent = true;
    bool m_forceRefresh = false;
    bool m_spawned = false;
    bool m_spawnedCondition = false;
    bool m_spawnedManual = false;
    uint32_t m_initiators[kInitiatorCount] = {};
    pgmConditionList m_conditionsToSpawn;
};
} // namespace ZendelGame
