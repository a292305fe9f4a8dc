#pragma once
// pgmGAcTriggerStaticSpawn ("TriggerStaticSpawn"): a static trigger that also
// spawns or despawns up to eight named spawn points, squads or companion
// spawns, and preloads their resources with its own.
//
// Its type says how: SPAWN sets the TRIGGER initiator of the named actors
// when a character enters, DESPAWN clears it, ZONE holds the ZONE initiator
// while the character stays inside. The two spawn action lists are built
// from the type and the names; an UNKNOWN type keeps whatever they held.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGame/World/pgmStaticSpawnResources.h"
#include "Play/PlayGame/World/pgmTriggerStatic.h"

namespace ZendelGame
{
class pgmGAcTriggerStaticSpawn : public pgmTriggerStatic
{
    GCO_DECLARE_CLASS()

public:
    enum SpawnType : int32_t
    {
        UNKNOWN = 0,
        ZONE = 1,
        SPAWN = 2,
        DESPAWN = 3,
    };
    static constexpr uint32_t kVersion = 4;
    // The names the editor shows ("TRIGGERSPAWN\Actor1" .. "Actor8").
    static constexpr int32_t kEditorNames = 8;
    static const CommonCore::zdEnumDictionaryEntry kSpawnTypeNames[];

    explicit pgmGAcTriggerStaticSpawn(const char* label = nullptr);
    ~pgmGAcTriggerStaticSpawn() override;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // --- overrides
    // The trigger part, then the type and names; the spawn actions are
    // rebuilt and the resources registered again.
    bool copyInto(gcoGameObject* target) const override;
    // Section "TriggerStaticSpawn" (the trigger part first): "spawnType",
    // "spawnActorsCount", "spawnActor%d"; older sections derive the type and
    // names from the generic enter and leave lists.
    bool serialize(Zendel::zdiArchive& archive) override;
    // The streaming items of the named spawns (and of the members of named
    // squads) that are registered by triggers.
    void registerStreamingResources() override;
    void collectStreamingItems(StreamingItemArray& list, StreamingItemArray& items) override;
    // The static trigger's part, then this kind's own display colour.
    void activate() override;
    void onTargetEnter(gcoGameActor* actor) override;
    void onTargetLeave(gcoGameActor* actor) override;
    // The trigger's own drawing, then an arrow to each named actor coloured
    // by the type.
    bool drawDebug(const float* transform, uint32_t* debugFlags) override;

    // True when the names hold this one (same text).
    bool listsActor(const char* name) const;
    // Grows the names to hold the index, stores the name, rebuilds the
    // actions and re-registers the resources.
    void setActorNameAt(int32_t index, const char* name);
    // Null beyond the end.
    const char* getActorNameAt(int32_t index) const;
    int32_t getActorNameCount() const { return m_spawnActorNames.getCount(); }
    void setSpawnType(int32_t type);
    int32_t getSpawnType() const { return m_spawnType; }
    void buildSpawnActions();
    void reregisterResources();
    // The arrow between this trigger and the actor, in the type's colour and direction.
    void drawLinkTo(const gcoGameActor* actor) const;

    pgmActionList& getSpawnActionsEnter() { return m_spawnActionsEnter; }
    pgmActionList& getSpawnActionsLeave() { return m_spawnActionsLeave; }
    pgmStaticSpawnResources& getResources() { return m_resources; }

private:
    // Older data: the type and names from the generic lists' SpawnActor actions.
    void deriveFromActions();

    int32_t m_spawnType = UNKNOWN;
    CommonCore::zdVector<CommonCore::zdString> m_spawnActorNames;
    pgmActionList m_spawnActionsEnter;
    pgmActionList m_spawnActionsLeave;
    pgmStaticSpawnResources m_resources;
};
} // namespace ZendelGame
