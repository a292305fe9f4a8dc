#pragma once
// pgmGCoLoot (component "Loot"): the loot a lootable actor (a chest, a
// spawned character) gives, once. It remembers its loot id (design data)
// and whether its loot was given (saved state); a give that succeeds marks
// it given, opens the loot window with what was given and tells the host
// (event {5, PLAYER_RECEIVE_LOOT}).
//
// Editor properties: "LOOT\LootId" and "LOOT\State" ("NOT_GIVEN", "GIVEN").

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameComponent.h"

namespace CommonCore
{
struct zdEnumDictionaryEntry;
}

namespace ZendelGame
{
class gcoGameActor;
struct pgmInventoryEntry;
struct pliLootSettings;

class pgmGCoLoot : public gcoGameComponent
{
    GCO_DECLARE_CLASS()

public:
    enum LootState : int32_t
    {
        kNotGiven = 0,
        kGiven = 1,
    };
    static const CommonCore::zdEnumDictionaryEntry kLootStateNames[];

    using gcoGameComponent::gcoGameComponent;
    static gcoGameObject* createWithArg(uintptr_t id);
    // The actor's loot component; null without actor or component.
    static pgmGCoLoot* fromActor(gcoGameActor* actor);

    // The loot id goes along; whether it was given does not.
    bool copyInto(gcoGameObject* target) const override;
    // Design data: section "Loot" version 1 with "lootId", then the base.
    bool serialize(Zendel::zdiArchive& archive) override;
    // Saved state: section "Loot" version 2 with "LootState" and the loots of a
    // partly given list ("GivenLootsCount", "GivenLoot%d"), then the base.
    bool serializeState(Zendel::zdiArchive& archive) override;

    // Gives the loot of that id to the receiver. False when already given,
    // for an empty id, or when the loot cannot be given (nothing remembered).
    bool giveLoot(gcoGameActor* receiver, const char* lootId);
    // Gives every loot of the list into one window. False when already
    // given or when any of them fails: what the others gave stays and is
    // recorded (a later give of the list does not give it again), and the
    // component stays not given; an empty list succeeds.
    bool giveLoots(gcoGameActor* receiver, const pliLootSettings* loots);
    // giveLoot with its own loot id.
    bool giveOwnLoot(gcoGameActor* receiver) { return giveLoot(receiver, m_lootId.c_str()); }

    const char* getLootId() const { return m_lootId.c_str(); }
    void setLootId(const char* lootId) { m_lootId = lootId; }
    bool hasLootId() const { return !m_lootId.isEmpty(); }
    int32_t getLootState() const { return m_lootState; }
    // NOT_GIVEN also forgets the loots of a list already given.
    void setLootState(int32_t state);
    // The loots of a list given by a give that partly failed.
    int32_t getRecordedLootCount() const { return m_givenLoots.getCount(); }
    // At most this many are read back from a save.
    static constexpr int32_t kMaxRecordedLoots = 64;

private:
    // The world the loot's gold and experience go to the party of.
    Zendel::zdiWorld* findWorld() const;
    // Marks it given, opens the loot window when there is something to show
    // and tells the host.
    void markGiven(const CommonCore::zdVector<pgmInventoryEntry>& given, bool rare);

    bool isLootRecorded(const char* lootId) const;
    void recordLoot(const char* lootId);

    CommonCore::zdString m_lootId;
    int32_t m_lootState = kNotGiven;
    CommonCore::zdVector<CommonCore::zdString> m_givenLoots;
};
} // namespace ZendelGame
