#pragma once
// pgmGAcSpawn ("Spawn", abstract): a spawn point, a waypoint that owns one
// actor and decides, event by event, whether that actor is shown or hidden.
// The actor is made once, when the level registers its streaming resources,
// and afterwards only shown and hidden; it is made again only on a reload.
//
// The actor is wanted when the spawn is initiated (some player character
// stands in one of its four initiator masks) and its conditions hold, or
// when it was switched on by hand; and in every case only while the spawn
// itself is enabled in the world. Bit i of an initiator mask stands for the
// player character at index i of the game state's party.
//
// Initiators are set by the spawn triggers the player's characters carry
// (DISTANCE), by static spawn triggers through the spawn command (TRIGGER,
// ZONE) and by squads (events PROPAGATE_SPAWN / PROPAGATE_DESPAWN with the
// initiating actor and the initiator kind).

#include "Common/CommonCore/zdString.h"
#include "Play/PlayGame/World/pgmConditionList.h"
#include "Play/PlayGame/World/pgmWaypoint.h"

namespace Zendel
{
class zdiTriggerVolume;
}

namespace ZendelGame
{
class pgmGAcSpawn : public pgmWaypoint
{
    GCO_DECLARE_CLASS()

public:
    // The initiator kinds (pliLibESpawnInitiator).
    static constexpr int32_t kInitiatorCount = 4;
    // Current version of the "Spawn" design section.
    static constexpr uint32_t kVersion = 7;
    // What the spawn triggers of player characters look for in a spawn's
    // radius trigger.
    static constexpr uint32_t kRadiusTriggerFlags = 2;
    // The names of the bits of an initiator mask.
    static const CommonCore::zdEnumDictionaryEntry kInitiatorBitNames[];

    explicit pgmGAcSpawn(const char* label = nullptr);
    pgmGAcSpawn(const pgmGAcSpawn&) = delete;
    pgmGAcSpawn& operator=(const pgmGAcSpawn&) = delete;
    ~pgmGAcSpawn() override = default;

    // --- overrides
    // The actor and waypoint parts, then the event flag, the start flag and
    // the conditions.
    bool copyInto(gcoGameObject* target) const override;
    // Design data: section "Spawn" (older level data without it: two dropped
    // values and the conditions), then the waypoint part.
    bool serialize(Zendel::zdiArchive& archive) override;
    // Saved state: section "Spawn" version 1 with the TRIGGER mask; the
    // conditions are evaluated again after reading. Then the actor part.
    bool serializeState(Zendel::zdiArchive& archive) override;
    // The level-object part; the radius trigger follows.
    void setEnabled(bool enabled) override;
    // The actor part, then refresh: a disabled spawn hides its actor and a
    // re-enabled one shows it again when it is still wanted. The radius
    // trigger follows.
    void applyEnabled(bool enabled) override;
    // REFRESH_CONDITIONS and QUEST_STATE evaluate the conditions;
    // PROPAGATE_SPAWN / PROPAGATE_DESPAWN also set / clear the initiating
    // actor's bit in the mask of the given kind; a library reload shows or
    // hides the actor again even without a change. Every event then reaches
    // the actor part.
    void onGameEvent(const gcoGameEvent* event) override;
    // The waypoint part, then the engine object is switched on.
    void activate() override;
    // Makes the actor; a spawn disabled at start is then disabled.
    void registerStreamingResources() override;

    // --- spawn operations
    // Stored; the radius trigger, when the spawn has one, follows.
    virtual void setUseRadius(bool use);
    // Evaluates the conditions to spawn, then refresh.
    virtual void evaluateConditions();
    bool hasInitiator() const;
    // Sets (on) or clears (off) the bits in the mask of that kind, then
    // refresh; an index outside the four kinds changes nothing.
    virtual void setInitiator(int32_t index, uint32_t bits, bool on);
    // Base: marks the actor made and places it.
    virtual void spawnActor();
    // Base: marks the actor gone.
    virtual void deleteActor();
    // What the concrete spawns do with their actor; nothing here.
    virtual void showActor();
    virtual void hideActor();
    virtual void placeActor();

    // Decides whether the actor is wanted and shows or hides it when the
    // decision changed (or while a reload forces it).
    void refresh();
    // Switches the spawn on by hand, then refresh.
    void setActive(bool active);
    // The move limiter named to follow the spawn is enabled as told.
    void setMoveLimiterEnabled(bool enabled);
    // 1 << the actor's index in its world's party, 0 for an actor that is
    // no player character (or none).
    static uint32_t initiatorBitOf(const gcoGameActor* actor);

    uint32_t getInitiator(int32_t index) const;
    // The mask in its text form (the bit names joined by '|', "NONE" for 0).
    const char* getInitiatorText(int32_t index);
    bool isSpawned() const { return m_spawned; }
    bool isSpawnedManual() const { return m_spawnedManual; }
    bool getSpawnedCondition() const { return m_spawnedCondition; }
    bool isActorCreated() const { return m_actorCreated; }
    bool getReactOnEvent() const { return m_reactOnEvent; }
    void setReactOnEvent(bool react) { m_reactOnEvent = react; }
    bool isDisabledAtStart() const { return m_disabledAtStart; }
    // Storing true also disables the spawn.
    void setDisabledAtStart(bool disabled);
    bool getUseRadius() const { return m_useRadius; }
    const CommonCore::zdString& getMoveLimiterToActivate() const { return m_moveLimiterToActivate; }
    void setMoveLimiterToActivate(const char* name) { m_moveLimiterToActivate = CommonCore::zdString(name); }
    pgmConditionList& getConditionsToSpawn() { return m_conditionsToSpawn; }
    // Whether static spawn triggers that name the spawn load its streaming
    // items with theirs.
    bool isRegisteredByTriggers() const { return m_registeredByTriggers; }
    // Stored; those triggers load their resources again.
    virtual void setRegisteredByTriggers(bool registered);
    // The volume through which the spawn triggers of player characters find
    // the spawn (a concrete spawn makes it); null without one.
    Zendel::zdiTriggerVolume* getRadiusTrigger() const { return m_radiusTrigger; }

protected:
    // The radius trigger: the engine object's own trigger volume when it
    // carries one, else a new one below it flagged for the spawn triggers;
    // then switched as the spawn is.
    void createRadiusTrigger();
    // On while the spawn is applied and uses its radius, off otherwise.
    void switchRadiusTrigger();
    // Every static spawn trigger of the world that names this spawn loads
    // its resources again (whether they hold this spawn's changed).
    void reregisterNamingTriggers();
    // The link of every static spawn trigger of the world that names this
    // spawn is drawn.
    void drawNamingTriggerLinks() const;
    // The static spawn triggers of the world that name this spawn, in turn.
    template <typename Visit> void forEachNamingTrigger(Visit&& visit) const;

    bool m_actorCreated = false;
    bool m_reactOnEvent = true;
    bool m_forceRefresh = false;
    bool m_spawned = false;
    bool m_spawnedCondition = false;
    bool m_spawnedManual = false;
    uint32_t m_initiators[kInitiatorCount] = {};
    CommonCore::zdString m_initiatorTexts[kInitiatorCount];
    pgmConditionList m_conditionsToSpawn;
    CommonCore::zdString m_moveLimiterToActivate;
    bool m_disabledAtStart = false;
    bool m_useRadius = false;
    Zendel::zdiTriggerVolume* m_radiusTrigger = nullptr;
    bool m_registeredByTriggers = true;
};
} // namespace ZendelGame
