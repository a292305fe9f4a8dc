#pragma once
// pgmGAcSpawnCompanion ("SpawnCompanion"): a place where a companion can be
// met. Several spawns of a level may name the same companion and then share
// one actor; a spawn never hides or destroys that actor while another spawn
// holding it is spawned or while it travels with the party, so it derives
// from the spawn rule alone and keeps the actor itself.

#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoGameActorObserver.h"
#include "Play/PlayGame/World/pgmGAcSpawn.h"
#include "Play/PlayGame/World/pgmGAcSpawnCompanionResources.h"

namespace ZendelGame
{
class pgmGAcCharacter;
struct pliCompanion;

class pgmGAcSpawnCompanion : public pgmGAcSpawn, public gcoGameActorObserver
{
    GCO_DECLARE_CLASS()

public:
    // The action stance a shown companion starts in (NORMAL).
    static constexpr int32_t kDefaultStartStance = 4;
    // Where a placed companion starts above the spawn, and the vertical
    // offset its movement then settles.
    static constexpr float kPlaceRaise = 20.0f;
    static constexpr float kPlacePendingHeight = -200.0f;

    // The companion library whose reload re-binds the spawns.
    static constexpr const char* kLibraryFileName = "library_companions.zli";
    // The flag a party companion's own trigger volume carries.
    static constexpr uint32_t kPartyTriggerFlag = 0x20;
    // The options of the trigger volume made for a companion actor (a
    // spawn's radius trigger has 0).
    static constexpr uint32_t kCompanionTriggerOptions = 1;

    explicit pgmGAcSpawnCompanion(const char* label = nullptr);
    static gcoGameObject* createWithArg(uintptr_t handle);

    // --- overrides
    // The spawn part, then the tag and the start stance.
    bool copyInto(gcoGameObject* target) const override;
    // With destroying: the actor is hidden and let go of first.
    void release(bool destroying) override;
    // Design data: section "SpawnCompanion" version 2 with "CharacterTag",
    // "startStance" and (from version 2) "registeredByTriggers", then the
    // spawn part. Reading looks the definition up again.
    bool serialize(Zendel::zdiArchive& archive) override;
    // Saved state: section "SpawnCompanion" version 1 (no field yet), then
    // the spawn part.
    bool serializeState(Zendel::zdiArchive& archive) override;
    // The spawn's handling; then the companion library's unloading drops the
    // definition and its loading finds it again and re-makes the actor.
    void onGameEvent(const gcoGameEvent* event) override;
    // The actor went away under the spawn (the world is torn down): forget it.
    void onActorDestroyed(gcoGameActor* actor) override;
    using pgmGAcSpawn::destroy;
    // The actor part, the radius trigger, then the definition is looked up
    // by the tag.
    void initComponents() override;
    // The companion's character files (resource collection mode 2).
    void collectResources(CommonCore::zdResourceHandler& handler) override;
    // The spawn part (the actor is taken or made); the actor registers its
    // own resources unless another spawn shares it, and its items go into
    // the spawn's item, which the party's item carries.
    void registerStreamingResources() override;
    // The spawn's item into items, the party's item into list.
    void collectStreamingItems(StreamingItemArray& list, StreamingItemArray& items) override;
    // The links of the static spawn triggers that name the spawn.
    bool drawDebug(const float* transform, uint32_t* debugFlags) override;
    // Enables and places the actor in its start stance, unless another spawn
    // holding it is spawned or it is in the party.
    void showActor() override;
    // Disables the actor under the same guard.
    void hideActor() override;
    // The actor enabled as the spawn decided, under the same guard (once
    // the spawn's resources are in).
    void applySpawnedToActor();

    // --- actor operations
    // Takes the actor of a spawn sharing the definition, or makes a new one
    // named after the definition's actor name; then places it.
    void spawnActor() override;
    // Drops the actor; it is destroyed (renamed "[deleted]<name>") only when
    // no other spawn holds it and it is not in the party.
    void deleteActor() override;
    // Puts the actor at the spawn, raised so that it settles on the ground.
    void placeActor() override;

    // --- queries over the companion spawns of the world
    pgmGAcSpawnCompanion* findSharingSpawn() const;
    pgmGAcSpawnCompanion* findSpawnWithActor() const;
    pgmGAcSpawnCompanion* findSpawnedWithActor() const;
    bool isPartyCompanion() const;

    // A mob for the companion on a new engine object named by its actor name,
    // with the companion's interactions. Null without definition or world,
    // when a spawn of the world already holds an actor of that actor name,
    // or when the mob cannot be made.
    static pgmGAcCharacter* createCompanionActor(const pliCompanion* definition, Zendel::zdiWorld* world,
                                                 const char* spawnName);

    // --- what the game state asks when companions come and go
    // The actor joined the party: its own trigger volume carries the party
    // flag and is on; every spawn holding it wants its party item.
    static void companionJoined(pgmGAcCharacter* actor);
    // The actor of the first spawn of the world holding one for the
    // definition; otherwise a new companion actor without spawn name, shown.
    // Null as createCompanionActor.
    static pgmGAcCharacter* getOrCreateCompanionActor(const pliCompanion* definition, Zendel::zdiWorld* world);
    // The actor left the party: its trigger volume loses the party flag and
    // is off; the first spawned spawn holding it places it back on itself,
    // else it is disabled; the spawns holding it no longer want their party
    // item; it is destroyed when no spawn holds it.
    static void companionLeft(pgmGAcCharacter* actor);
    // The party lets go of the actor: unless a spawned spawn holds it, it is
    // disabled, and destroyed when no spawn holds it.
    static void releaseCompanionActor(pgmGAcCharacter* actor);

    // The editor's "UpdateSpawn": the definition found again and the actor
    // made again.
    void updateSpawn();

    const CommonCore::zdString& getCharacterTag() const { return m_characterTag; }
    // Stores the tag and looks the definition up again; false (nothing
    // changed) when the copy of the text is lost.
    bool setCharacterTag(const char* tag);
    const pliCompanion* getCompanionDefinition() const { return m_companionDefinition; }
    int32_t getStartStance() const { return m_startStance; }
    void setStartStance(int32_t stance) { m_startStance = stance; }
    pgmGAcCharacter* getActor() const { return m_actor; }
    // Whether static spawn triggers load this spawn's resources with theirs.
    pgmGAcSpawnCompanionResources& getResources() { return m_resources; }
    pgmGAcSpawnCompanionResources& getPartyResources() { return m_partyResources; }

private:
    void findDefinition();
    // Holds the actor and watches it so that the pointer never outlives it.
    void setActor(pgmGAcCharacter* actor);
    // Drops the actor made for the old definition and spawns it again, its
    // files loaded at once and the spawn's items registered again.
    void reloadActor();
    // The party's item of every spawn holding the actor, wanted or not.
    static void setPartyResourcesActive(pgmGAcCharacter* actor, bool active);
    // The actor's own trigger volume carries the party flag (and is on), or
    // not (and is off).
    static void switchPartyTrigger(pgmGAcCharacter* actor, bool inParty);
    // Another spawn holding the actor is spawned, or the actor is in the party.
    bool actorKeptElsewhere() const;
    // Renames the actor "[deleted]<name>" (64 characters at most) and has the
    // engine destroy it.
    static void destroyActor(pgmGAcCharacter* actor);
    // The first companion spawn of the actor's world holding it (and
    // spawned, when asked), or null.
    static pgmGAcSpawnCompanion* findHolder(pgmGAcCharacter* actor, bool spawnedOnly);

    CommonCore::zdString m_characterTag;
    const pliCompanion* m_companionDefinition = nullptr;
    int32_t m_startStance = kDefaultStartStance;
    pgmGAcCharacter* m_actor = nullptr;
    pgmGAcSpawnCompanionResources m_resources;
    pgmGAcSpawnCompanionResources m_partyResources;
};
} // namespace ZendelGame
