/*
 * Rolls a loot definition's items into one actor's inventory, then pays its gold and experience
 * through the party state found in the world. The actor, its inventory and the loot are looked up
 * before anything is given, so a false return leaves inventory and party unchanged. Items need
 * only the actor, and are still given when the world has no party state.
 */
#include "Play/PlayGame/Items/pgmGiveLoot.h"

#include "Common/CommonCore/zdStringUtil.h"
#include "Common/CommonCore/zdWholeNumber.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Utils/pgmRandomFloat.h"
#include "Play/PlayLibrary/Items/pliLoot.h"
#include "Play/PlayLibrary/Items/pliLootItem.h"
#include "Play/PlayLibrary/Items/pliLootLibrary.h"

#include <cstdint>

namespace ZendelGame
{
namespace
{
// The most rolls one item of a loot gets.
constexpr uint32_t kMaxLootRolls = 10000;

// Inserting at index 0 puts a line ahead of everything already in the list, so the loot's own
// gold, reported after the items, ends up above a gold item reported earlier.
void report(CommonCore::zdVector<pgmInventoryEntry>* given, const char* id, int32_t count, bool first)
{
    if (!given)
        return;
    given->insertAt(first ? 0 : given->getCount(), pgmInventoryEntry(pgmItemKey(id), count, true));
}
} // namespace

bool pgmGiveLoot(Zendel::zdiWorld* world, gcoGameActor* actor, const char* lootId,
                 CommonCore::zdVector<pgmInventoryEntry>* given, bool* rare, bool showExperience)
{
    if (rare)
        *rare = false;
    if (!actor || !lootId)
        return false;
    pgmGCoInventory* inventory = pgmGCoInventory::fromActor(actor);
    const pliLoot* loot = inventory ? pliLootLibrary::findLoot(lootId) : nullptr;
    if (!loot)
        return false;
    // The loot bonus is a fraction: 0.3 adds 30 points to every chance.
    const pgmCharacterState* state = pgmGetCharacterState(actor);
    // Whole points only: a bonus of 0.255 becomes 25. An actor without a character state rolls
    // with no bonus.
    const uint32_t luck = state ? uint32_t(CommonCore::truncateToInt32(
                                      state->getAttribute(pliLibECharacterAttribute_FEATS_LOOT_BONUS) * 100.0f))
                                : 0u;
    for (const pliLootItem& item : loot->lootItemSet)
    {
        const uint32_t count = item.count;
        const uint32_t chance = item.chance;
        // A chance of 0 is dropped before luck is added, so a loot bonus cannot make such an item
        // appear.
        if (count == 0 || chance == 0)
            continue;
        // Judged on the unraised chance and before rolling, so the flag is set even if luck lifts
        // the chance past 100 or every roll fails.
        if (rare && chance < 100)
            *rare = true;
        // Each item is rolled for: a count from data beyond kMaxLootRolls is
        // rolled that many times (it would hold the frame for minutes).
        int32_t successes = 0;
        // The roll is cut to a whole number before comparing: chance 25 with luck 30 wins on 0 to
        // 54.
        for (uint32_t i = 0; i < count && i < kMaxLootRolls; ++i)
            if (uint32_t(pgmRandomFloat(0.0f, 100.0f)) < chance + luck)
                ++successes;
        const char* id = item.id.get();
        // All successes of an item go in as one entry, reported only if the inventory accepted it.
        if (successes > 0 && inventory->addItem(pgmInventoryEntry(pgmItemKey(id), successes, true), 0))
            report(given, id, successes, CommonCore::zdStringUtil::isEqual(id, pgmGAcGameState::kGoldItem));
    }
    pgmGAcGameState* party = pgmGAcGameState::findInWorld(world);
    const uint32_t gold = loot->gold;
    if (gold != 0)
    {
        // Gold from data beyond the largest count is that count.
        const int32_t amount = gold > uint32_t(INT32_MAX) ? INT32_MAX : int32_t(gold);
        if (party)
            party->addGold(amount);
        report(given, pgmGAcGameState::kGoldItem, amount, true);
    }
    const uint32_t experience = loot->experience;
    // The amount is not shared out: 500 experience gives 500 to every player character that has a
    // state.
    if (experience != 0 && party)
        for (uint32_t i = 0; i < party->getPlayerCharacterCount(); ++i)
            if (pgmCharacterState* player = pgmGetCharacterState(party->getPlayerCharacter(i)))
                player->addExperience(float(experience), showExperience);
    return true;
}
} // namespace ZendelGame
