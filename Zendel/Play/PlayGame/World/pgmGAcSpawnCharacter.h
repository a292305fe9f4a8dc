#pragma once
// pgmGAcSpawnCharacter ("SpawnCharacter"): the spawn point of a non-player
// character. It makes one mob from the character definition named by its
// tag, keeps it placed on the spawn, shows or hides it by the spawn rule,
// hands it the spawn's loot and interactions, belongs to at most one squad
// (by name) and saves the character's state in save games.
//
// The spawns of one squad share their initiators: a player character that
// initiates one of them (TRIGGER, ZONE or DISTANCE) stands in the SQUAD mask
// of all of them. The spawn's radius trigger is how the spawn triggers that
// player characters carry find it.
//
// It owns a behaviour set (empty at first) that the spawned character's
// behaviour controller runs after, or instead of, the behaviours of the
// character's definition, by the set's setup mode.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGame/Actions/pgmEventActionsLauncher.h"
#include "Play/PlayGame/World/pgmGAcSpawnGameActor.h"

namespace ZendelGame
{
class pgmGAcCharacter;
class pgmGAcSquad;
struct pliBehaviourSet;

class pgmGAcSpawnCharacter : public pgmGAcSpawnGameActor
{
    GCO_DECLARE_CLASS()

public:
    // The experience of the spawned character: not given yet, given to the
    // party's pending experience, banked by the fight.
    enum RewardExperienceState : int32_t
    {
        NOT_GIVEN = 0,
        GIVEN_AS_INTERMEDIATE = 1,
        GIVEN = 2,
    };
    static const CommonCore::zdEnumDictionaryEntry kRewardStateNames[];
    static const CommonCore::zdEnumDictionaryEntry kStartStanceNames[];
    // Current versions of the design and saved sections.
    static constexpr uint32_t kVersion = 11;
    static constexpr uint32_t kStateVersion = 9;
    // The stance a spawned character starts in (NORMAL).
    static constexpr int32_t kDefaultStartStance = 4;

    explicit pgmGAcSpawnCharacter(const char* label = nullptr);
    ~pgmGAcSpawnCharacter() override;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // --- overrides
    // The spawn parts, then tag, flags, squad name, start stance and the
    // behaviour set; the copy joins the squad.
    bool copyInto(gcoGameObject* target) const override;
    // Hides and deletes the actor it made; then the spawn's interactions are
    // released (their streamed items polled once more first).
    void release(bool destroying) override;
    // The spawn game actor's registration, then the files of the spawn's
    // interactions and event actions are requested on their lists' items.
    void registerStreamingResources() override;
    // The spawn game actor's items, then those of the interactions' and the
    // event actions' lists.
    void collectStreamingItems(StreamingItemArray& list, StreamingItemArray& items) override;
    bool serialize(Zendel::zdiArchive& archive) override;
    // Section "SpawnCharacter": the character's state when there is an actor
    // (see pgmGAcSpawnCharacter.cpp), then the spawn's state part.
    bool serializeState(Zendel::zdiArchive& archive) override;
    // The spawn's handling; enabling shares the party's initiators with the
    // squad again.
    void applyEnabled(bool enabled) override;
    // The spawn's handling of events; gameplay events then go to the event
    // actions.
    void onGameEvent(const gcoGameEvent* event) override;
    // Gets the spawn's interaction and loot templates and its radius trigger.
    void initComponents() override;
    // The character's files (resource collection mode 2).
    void collectResources(CommonCore::zdResourceHandler& handler) override;
    // The own mask, then the squad's share unless the kind is SQUAD.
    void setInitiator(int32_t index, uint32_t bits, bool on) override;
    // Makes the mob of the tag, then the spawn game actor's spawning.
    void spawnActor() override;
    // The loot and the interactions of the spawn.
    void collectComponentTemplates(CommonCore::zdVector<gcoGameComponent*>& templates) override;

    // --- character spawn operations
    virtual void setRegisteredByTriggersAndSquad(bool registered);
    // The squad of the squad name in the spawn's world, or null.
    pgmGAcSquad* findSquad() const;
    // Enabled and its actor's character state is not dead.
    bool isActorAlive() const;
    // Revives a character actor with its full life, places it again.
    void reviveActor();
    // The character put back as it started: placed, alive, in its start
    // stance, its experience not given and its loot not given.
    void resetActor();
    // (Controlled character's level + 1) times the definition's experience
    // factor; 0 without a character definition of the tag or without actor.
    float getRewardExperience() const;
    // Clears the bits from the SQUAD mask, then every member of the squad
    // holds them in its SQUAD mask when any member is initiated by them.
    void propagateSquadInitiators(uint32_t bits);

    // The character spawned here, or null.
    pgmGAcCharacter* getSpawnedCharacter() const;
    // Makes a character made elsewhere the spawn's actor.
    void setSpawnedCharacter(pgmGAcCharacter* character);

    const CommonCore::zdString& getSquadName() const { return m_squadName; }
    // The old squad drops the spawn, the new one takes it. False when the
    // copy of the text is lost (nothing changed).
    bool setSquadName(const char* name);
    // The squad renamed by the editor.
    void renameSquad(const char* oldName, const char* newName);
    const CommonCore::zdString& getTag() const { return m_tag; }
    // A name of a character definition (or empty) that differs from the
    // current one: stored, and the actor made again. False otherwise.
    bool setTag(const char* tag);
    bool getCanSpeak() const { return m_canSpeak; }
    void setCanSpeak(bool canSpeak) { m_canSpeak = canSpeak; }
    bool isElevated() const { return m_elevated; }
    void setElevated(bool elevated) { m_elevated = elevated; }
    int32_t getStartStance() const { return m_startStance; }
    // Stored; an actor takes it at once.
    void setStartStance(int32_t stance);
    int32_t getRewardExperienceState() const { return m_rewardExperienceState; }
    void setRewardExperienceState(int32_t state) { m_rewardExperienceState = state; }

    // The spawn's own behaviour set; null only when the host refused it.
    pliBehaviourSet* getBehaviourSet() const { return m_behaviourSet; }
    pgmEventActionsLauncher& getEventActionsLauncher() { return m_eventActionsLauncher; }
    // Every action list of the event actions, for the cutscene code.
    void forEachEventActionList(pgmEventActionsLauncher::ActionListCallback callback, void* data)
    {
        m_eventActionsLauncher.forEachActionList(callback, data);
    }

private:
    // Reads the section's state part into the actor.
    bool serializeActorState(Zendel::zdiArchive& archive, uint32_t version);

    CommonCore::zdString m_squadName;
    CommonCore::zdString m_tag;
    bool m_canSpeak = true;
    bool m_elevated = false;
    CommonCore::zdVector<class pgmGAcSpawn*> m_squadSpawns;
    // The squad's members gathered at each propagation, kept for the next
    // one (taken out while in use: a nested propagation gathers its own).
    CommonCore::zdVector<pgmGAcSpawnCharacter*> m_squadMembers;
    int32_t m_startStance = kDefaultStartStance;
    int32_t m_rewardExperienceState = NOT_GIVEN;
    pliBehaviourSet* m_behaviourSet = nullptr;
    pgmEventActionsLauncher m_eventActionsLauncher;
};
} // namespace ZendelGame
