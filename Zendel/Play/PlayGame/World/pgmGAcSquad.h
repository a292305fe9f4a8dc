#pragma once
// pgmGAcSquad ("PlaySquad"): character spawns that act as one group. The
// squad holds the engine names of its member spawns (each member holds the
// squad's name); events sent to the squad reach every member, the members
// share their initiators, and a wiped-out squad comes back, once its
// respawn time has run out, the next time it is spawned. Its event actions
// run on the fight's end, on a member's death or damage, and when the whole
// squad is dead.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameActorObserver.h"
#include "Play/PlayGame/Actions/pgmEventActionsLauncher.h"
#include "Play/PlayGame/World/pgmGAcDummy.h"

namespace ZendelGame
{
class pgmGAcCharacter;
class pgmGAcSpawnCharacter;
struct gcoFrameData;

class pgmGAcSquad : public pgmGAcDummy, public gcoGameActorObserver
{
    GCO_DECLARE_CLASS()

public:
    static constexpr uint32_t kVersion = 6;
    // The editor's default link radius and the height tolerance of a link.
    static constexpr float kLinkRadius = 1000.0f;
    static constexpr float kLinkHeight = 300.0f;
    // The sides of fights (ENEMY).
    static constexpr int32_t kEnemySide = 1;

    explicit pgmGAcSquad(const char* label = nullptr);
    ~pgmGAcSquad() override;
    static gcoGameObject* createWithArg(uintptr_t handle);

    using pgmGAcDummy::destroy;

    // --- overrides
    // The dummy part, then the event actions.
    bool copyInto(gcoGameObject* target) const override;
    void getColor(CommonCore::zdVec3& out) const override;
    float getSize() const override;
    void getRadiusColor(CommonCore::zdVec3& out) const override;
    float getRadius() const override;
    // Section "PlaySquad": the member names, the repair flag and the respawn
    // time; then the dummy part.
    bool serialize(Zendel::zdiArchive& archive) override;
    // Section "PlaySquad" version 1 with the respawn timer; then the actor part.
    bool serializeState(Zendel::zdiArchive& archive) override;
    // The actor part; enabling links every named spawn, disabling unlinks them.
    void applyEnabled(bool enabled) override;
    // Passed to every member (but a member's own death, revival or damage);
    // a member's death may wipe the squad out and start the respawn timer;
    // PROPAGATE_SPAWN respawns a wiped-out squad whose timer ran out.
    void onGameEvent(const gcoGameEvent* event) override;
    // The squad's interaction controller.
    void initComponents() override;
    // The files the squad's own commands need (its interactions, its event
    // actions) are requested on their lists' items.
    void registerStreamingResources() override;
    // Those lists' items.
    void collectStreamingItems(StreamingItemArray& list, StreamingItemArray& items) override;
    // The squad's box, with a blue box above it when it has actions for a
    // won fight and a dark red one when it or a member offers a fight.
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;
    // Lines to the member spawns.
    bool drawDebug(const float* transform, uint32_t* debugFlags) override;
    // A member spawn being destroyed leaves the list.
    void onActorDestroyed(gcoGameActor* actor) override;

    // --- membership
    int32_t indexOfSpawnName(const char* name) const;
    // Appends the name of a character spawn not listed yet (and links it).
    bool addSpawnName(const char* name);
    // Drops the name (and unlinks its spawn); nothing when absent.
    void removeSpawnName(const char* name);
    // The editor's slot setter: see pgmGAcSquad.cpp.
    void setSpawnName(int32_t index, const char* name);
    const char* getSpawnName(int32_t index) const;
    int32_t getSpawnNameCount() const { return m_spawnNames.getCount(); }
    void linkSpawn(pgmGAcSpawnCharacter* spawn);
    void unlinkSpawn(pgmGAcSpawnCharacter* spawn);
    void unlinkAll();
    // Every spawn of the world within the cylinder of that radius (the
    // default one for 0 or less) becomes a member.
    void linkSpawnsInRadius(float radius);
    void renameSpawn(const char* oldName, const char* newName);
    // The static spawn triggers that name the squad load their resources again.
    void reregisterTriggers();

    // --- the members
    // The named character spawns, in list order.
    void collectMemberSpawns(CommonCore::zdVector<pgmGAcSpawnCharacter*>& out) const;
    // Their spawned actors (non-null only).
    void collectMemberActors(CommonCore::zdVector<gcoGameActor*>& out) const;
    // Their spawned characters; answers the number of names visited.
    int32_t collectMembers(CommonCore::zdVector<pgmGAcCharacter*>& out) const;
    // The streaming items of the members registered by triggers.
    void collectMemberStreamingItems(StreamingItemArray& items) const;
    // False only when some enabled, spawned member offers a fight on the
    // side and none of those is alive; true without members.
    bool isNotWipedOut(int32_t side);
    // Enabled members, and how many of their actors live.
    void countMembers(int32_t& alive, int32_t& members) const;
    void reloadMembers();
    void setMembersActive(bool active);
    void reviveMembers();
    void resetMembers();
    // The respawn timer runs down by the frame's time.
    void updateTimer(const gcoFrameData* frame);
    bool hasFightInteractions() const;
    bool hasFightWonActions() const { return m_eventActionsLauncher.hasFightWonActions(); }
    pgmEventActionsLauncher& getEventActionsLauncher() { return m_eventActionsLauncher; }
    // Every action list of the event actions, for the cutscene code.
    void forEachEventActionList(pgmEventActionsLauncher::ActionListCallback callback, void* data)
    {
        m_eventActionsLauncher.forEachActionList(callback, data);
    }

    float getRespawnTime() const { return m_respawnTime; }
    void setRespawnTime(float time) { m_respawnTime = time < 0.0f ? 0.0f : time; }
    float getRespawnTimer() const { return m_currentRespawnTimer; }
    void setRespawnTimer(float time) { m_currentRespawnTimer = time < 0.0f ? 0.0f : time; }
    bool isPatchNeeded() const { return m_patchNeeded; }
    // The one-time repair of older squads' interactions.
    void patchInteractions();

    // --- for other parts of the game
    // The actors of the squad of the character's spawn.
    static void collectSquadActorsOf(const pgmGAcCharacter* character, CommonCore::zdVector<gcoGameActor*>& out);
    // The same, only for the first character that asks (until the squad is revived).
    static void collectSquadActorsOnceA(pgmGAcCharacter* character, CommonCore::zdVector<gcoGameActor*>& out);
    static void collectSquadActorsOnceB(pgmGAcCharacter* character, CommonCore::zdVector<gcoGameActor*>& out);

private:
    pgmGAcSpawnCharacter* findMember(const char* name) const;
    void refillMembers();

    CommonCore::zdVector<CommonCore::zdString> m_spawnNames;
    CommonCore::zdVector<pgmGAcSpawnCharacter*> m_members;
    bool m_inEvent = false;
    bool m_patchNeeded = false;
    pgmEventActionsLauncher m_eventActionsLauncher;
    pgmGAcCharacter* m_alertMarkA = nullptr;
    pgmGAcCharacter* m_alertMarkB = nullptr;
    float m_respawnTime = 0.0f;
    float m_currentRespawnTimer = 0.0f;
};
} // namespace ZendelGame
