// Rewards given by scripts: a loot rolled into the party's inventory, its
// gold to the party, its experience to every player character, and the
// in-game screen told what was received.
#include "PlayScript/ScriptWorldFixture.h"
#include "support/GuiRecorder.h"

#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayGame/Items/pgmGiveLoot.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayLibrary/Commands/pliComAction_GiveReward.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/Items/pliLootLibrary.h"

#include <map>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// What the screen was shown, one "id count" text per line, per message.
std::vector<std::vector<std::string>>& rewardScreens()
{
    // One list serves the dispatch function and the tests, and being static it outlives each test,
    // so SetUp empties it before a test begins.
    static std::vector<std::vector<std::string>> screens;
    return screens;
}

// Turns each message into one entry of rewardScreens(). A message of the wrong shape is recorded
// as a text instead of failing here, so the comparison with the expected lines fails in the test
// that caused it. A new entry of two swords becomes "item_sword 2"; one that is not new gets "
// old" after it.
void rewardDispatch(const guiMessage& message)
{
    // This has to come before param3 is read: the cast below takes that number as the address of
    // an entry list, which holds for no message but this one.
    if (message.targetId != 36 || message.kind != 19 || message.param1 != 0 || message.param2 != 0)
    {
        rewardScreens().push_back({"unexpected message"});
        return;
    }
    std::vector<std::string> lines;
    // The entries are copied into texts during the dispatch, so what is recorded does not depend
    // on how long the sender keeps its list.
    for (const pgmInventoryEntry& entry :
         *reinterpret_cast<const CommonCore::zdVector<pgmInventoryEntry>*>(message.param3))
        lines.push_back(std::string(entry.id.getIdText() ? entry.id.getIdText() : "") + " " +
                        std::to_string(entry.count) + (entry.isNew ? "" : " old"));
    rewardScreens().push_back(lines);
}

struct RewardItemRow
{
    const char* id;
    // A chance counts out of 100: 100 succeeds at each roll and 0 at none.
    uint32_t count, chance;
};
// Plain source data for one loot, which SetUp copies into library records. The item list may be
// empty, and gold here is apart from an item_gold row in that list.
struct RewardLootRow
{
    const char* id;
    uint32_t experience, gold;
    std::vector<RewardItemRow> items;
};

// Loads a small loot library and the items it names, records what the screen is sent, and frees
// the script actions the tests create. The world, the game state and the record builder come from
// the base fixture, so its SetUp runs first and its TearDown last.
class GiveRewardTest : public ZendelTest::ScriptWorldTest
{
protected:
    void SetUp() override
    {
        ScriptWorldTest::SetUp();
        // Each loot covers one situation. "chest" mixes certain items with one of chance 0 and one
        // of count 0, and has gold both as 50 of its own and as a rolled item_gold. "lucky"
        // depends on a roll of 1 in 100, "lesson" holds experience alone and "dust" holds nothing.
        const std::vector<RewardLootRow> rows = {
            {"chest", 0, 50, {{"item_sword", 2, 100}, {"item_gold", 1, 100}, {"item_gem", 3, 0}, {"item_cup", 0, 100}}},
            {"lucky", 0, 0, {{"item_ring", 20, 1}}},
            {"lesson", 120, 0, {}},
            {"dust", 0, 0, {}},
        };
        auto* library = m_builder.create<pliLootLibrary>();
        auto* loots = m_builder.createArray<pliLoot>(uint32_t(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i)
        {
            loots[i].id.setName(m_builder.text(rows[i].id));
            loots[i].experience = rows[i].experience;
            loots[i].gold = rows[i].gold;
            // A loot without items, such as "lesson", still goes through here with a count of 0,
            // and the loop below then does nothing.
            auto* items = m_builder.createArray<pliLootItem>(uint32_t(rows[i].items.size()));
            for (size_t k = 0; k < rows[i].items.size(); ++k)
            {
                EXPECT_TRUE(items[k].id.assign(rows[i].items[k].id));
                items[k].count = rows[i].items[k].count;
                items[k].chance = rows[i].items[k].chance;
            }
            loots[i].lootItemSet.set(items, uint32_t(rows[i].items.size()));
        }
        library->loots.getArray().set(loots, uint32_t(rows.size()));
        // Runs after the ids are filled in and the array is attached, so that it sees the finished
        // loots.
        ASSERT_TRUE(library->loots.rebuild());
        ASSERT_TRUE(loadLibrary(library, "library_loots.zli"));
        ASSERT_TRUE(loadItems({"item_sword", "item_gold", "item_gem", "item_cup", "item_ring"}));

        guiMessagesPool::setInstance(guiMessagesPool::create());
        // 36 is the target id rewardDispatch expects; the two must change together.
        ZendelTest::installGuiRecorder(&rewardDispatch, {36});
        rewardScreens().clear();
    }
    void TearDown() override
    {
        // Script elements go before the base fixture takes the world down. The recorder is then
        // removed before the message pool, the reverse of the order in SetUp.
        for (gliLibInstanciableElt* element : m_made)
            gliLibInstanciableElt::destroy(element);
        ZendelTest::removeGuiRecorder();
        guiMessagesPool::destroyInstance();
        ScriptWorldTest::TearDown();
    }
    // Makes a character that counts as a player: components first, then the inventory bound, then
    // entry in the game state's player list. A character from spawnCharacter alone has none of
    // this, which the "beggar" check in the last test relies on.
    pgmGAcCharacter* player(const char* name)
    {
        pgmGAcCharacter* made = spawnCharacter(name);
        addComponents(made, {"CharacterState", "Inventory"});
        // A character binds its inventory when it asks for one.
        EXPECT_NE(made->getOrCreateComponent("Inventory", true, false), nullptr);
        EXPECT_TRUE(gameState->addPlayerCharacter(made));
        return made;
    }
    static int32_t countOf(pgmGCoInventory* inventory, const char* id)
    {
        return inventory->getItemCount(pgmItemKey(id));
    }
    // Owns the elements made with gliLibInstanciableElt::create. A test adds its element straight
    // after creating it, so TearDown frees it even when a later ASSERT ends the test early.
    std::vector<gliLibInstanciableElt*> m_made;
};

// Every roll of a full chance succeeds; the loot's gold comes first on the
// screen, before a rolled gold line; without anything to show nothing is shown.
TEST_F(GiveRewardTest, GiveRewardFillsThePartysInventoryAndShowsWhatCame)
{
    pgmGAcCharacter* hero = player("hero");
    // A second player shows that experience reaches each player in full and is not shared out.
    pgmGAcCharacter* mira = player("mira");
    pgmGCoInventory* party = gameState->getInventory();
    ASSERT_NE(party, nullptr);
    auto* reward = static_cast<pliComAction_GiveReward*>(
        gliLibInstanciableElt::create(pliComAction_GiveReward::getStaticMetadata()));
    m_made.push_back(reward);
    // Sets up the one shared action anew and runs it through its registered definition, as a
    // script command would be. The result is false when the definition or its execute function is
    // missing, as well as when the action itself returns false.
    auto run = [&](const char* tag, bool visible, ZendelHost::World* in)
    {
        reward->lootTag.assign(tag);
        reward->isVisible = visible;
        const pliCommandActionLibItemDefinition* record = pliCommandActionLibItem::getDefinition(reward);
        return record && record->execute && record->execute(reward, pliCommandContext(in, nullptr, nullptr));
    };
    using Lines = std::vector<std::string>;
    // The cases share one game state and run in order, so swords, gold and experience are running
    // totals. The first chest brings 2 swords and 50 + 1 = 51 gold, the hidden one makes that 4
    // and 102, and "lesson" adds 120 experience. Moving or adding a case changes the numbers of
    // those after it.
    const struct
    {
        const char* tag;
        bool visible;
        ZendelHost::World* in;
        // What the action returns, which is not whether something was given: "nothing" names no
        // loot and still returns true, while an empty tag or the empty world returns false.
        bool result;
        // One inner list per message. An empty outer list means that no message was sent, which
        // differs from a message with no lines.
        std::vector<Lines> shown;
        int32_t swords, gold;
        float experience;
    } cases[] = {
        {"", true, world, false, {}, 0, 0, 0.0f},
        {"chest", true, emptyWorld, false, {}, 0, 0, 0.0f},
        {"nothing", true, world, true, {}, 0, 0, 0.0f},
        {"chest", true, world, true, {{"item_gold 50", "item_gold 1", "item_sword 2"}}, 2, 51, 0.0f},
        {"chest", false, world, true, {}, 4, 102, 0.0f},
        {"lesson", true, world, true, {}, 4, 102, 120.0f},
        {"dust", true, world, true, {}, 4, 102, 120.0f},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(std::string(each.tag) + (each.visible ? " shown" : " hidden"));
        rewardScreens().clear();
        EXPECT_EQ(run(each.tag, each.visible, each.in), each.result);
        EXPECT_EQ(rewardScreens(), each.shown);
        EXPECT_EQ(countOf(party, "item_sword"), each.swords);
        // The rolled item_gold counts as party gold here, which is why one chest adds 51 and not
        // 50.
        EXPECT_EQ(gameState->getGold(), each.gold);
        EXPECT_EQ(countOf(party, "item_gem"), 0) << "a chance of 0 is never rolled";
        EXPECT_EQ(countOf(party, "item_cup"), 0) << "nor a count of 0";
        EXPECT_FLOAT_EQ(hero->getCharacterState()->getExperience(), each.experience);
        EXPECT_FLOAT_EQ(mira->getCharacterState()->getExperience(), each.experience);
    }
    auto* own = gcoInstanceAs<pgmGCoInventory>(hero->findComponent(&pgmGCoInventory::s_classDefinition));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(countOf(own, "item_sword"), 0) << "the party's inventory receives, not the player's";

    // A chance below 100 is rare: the screen opens even when no roll succeeded.
    rewardScreens().clear();
    EXPECT_TRUE(run("lucky", true, world));
    // An ASSERT, because the next line reads the first screen.
    ASSERT_EQ(rewardScreens().size(), 1u);
    // The roll is left to chance, so both outcomes pass: with a ring received the screen has one
    // line, without one it has none.
    EXPECT_EQ(int32_t(rewardScreens()[0].size()), countOf(party, "item_ring") > 0 ? 1 : 0);
}

// The list of what came fills the room the quest log keeps (made with its
// room for play, for the loot library's longest loot): a reward given
// again asks the host for nothing and shows the same lines.
TEST_F(GiveRewardTest, TheListOfWhatCameFillsTheRoomTheQuestLogKeeps)
{
    player("hero");
    pgmGCoQuestController* log = gameState->getQuestController();
    ASSERT_NE(log, nullptr);
    ASSERT_TRUE(log->makePlayRoom());
    auto* reward = static_cast<pliComAction_GiveReward*>(
        gliLibInstanciableElt::create(pliComAction_GiveReward::getStaticMetadata()));
    m_made.push_back(reward);
    ASSERT_TRUE(reward->lootTag.assign("chest"));
    const pliCommandActionLibItemDefinition* record = pliCommandActionLibItem::getDefinition(reward);
    ASSERT_TRUE(record && record->execute);
    // The first run happens before the tally is switched on, so whatever is set up once is not
    // counted against the second run.
    ASSERT_TRUE(record->execute(reward, pliCommandContext(world, nullptr, nullptr)));
    std::map<std::string, uint64_t> sources;
    memory().setSourceTally(&sources);
    // An EXPECT and not an ASSERT: leaving the test here would skip the reset below and leave the
    // host pointing at a local map that is gone.
    EXPECT_TRUE(record->execute(reward, pliCommandContext(world, nullptr, nullptr)));
    memory().setSourceTally(nullptr);
    // Each entry left in the tally is a failure of its own, naming where the request came from and
    // how often; an empty map passes.
    for (const auto& [where, count] : sources)
        ADD_FAILURE() << where << ": " << count;
    const std::vector<std::string> lines = {"item_gold 50", "item_gold 1", "item_sword 2"};
    EXPECT_EQ(rewardScreens(), (std::vector<std::vector<std::string>>{lines, lines}));
}

// The receiver's loot bonus raises every chance: 1.0 turns a chance of 1 into
// a certain one. Without inventory or loot nothing is given.
TEST_F(GiveRewardTest, TheReceiversLootBonusRaisesEveryChance)
{
    pgmGAcCharacter* hero = player("hero");
    auto* inventory = gcoInstanceAs<pgmGCoInventory>(hero->findComponent(&pgmGCoInventory::s_classDefinition));
    ASSERT_NE(inventory, nullptr);
    hero->getCharacterState()->setAttributeBase(pliLibECharacterAttribute_FEATS_LOOT_BONUS, 1.0f);
    CommonCore::zdVector<pgmInventoryEntry> given;
    bool rare = false;
    EXPECT_TRUE(pgmGiveLoot(world, hero, "lucky", &given, &rare, false));
    EXPECT_TRUE(rare);
    EXPECT_EQ(countOf(inventory, "item_ring"), 20);
    // The 20 rings arrive as one entry with a count of 20, not as 20 entries.
    ASSERT_EQ(given.getCount(), 1);
    EXPECT_EQ(given[0].count, 20);

    // Set to true beforehand, so that the check below can tell a cleared flag from an untouched
    // one.
    rare = true;
    EXPECT_FALSE(pgmGiveLoot(world, hero, "nothing", nullptr, &rare, false));
    EXPECT_FALSE(rare) << "cleared first";
    EXPECT_FALSE(pgmGiveLoot(world, hero, nullptr, nullptr, nullptr, false));
    EXPECT_FALSE(pgmGiveLoot(world, nullptr, "lucky", nullptr, nullptr, false));
    EXPECT_FALSE(pgmGiveLoot(world, spawnCharacter("beggar"), "lucky", nullptr, nullptr, false)) << "no inventory";
    // Without a list the gold still reaches the party.
    EXPECT_TRUE(pgmGiveLoot(world, hero, "chest", nullptr, nullptr, false));
    // Only the loot's own 50 goes to the party. The hero is the receiver here, so the rolled
    // item_gold stays in his inventory as an item; when the party's inventory receives, as in the
    // first test, the total is 51.
    EXPECT_EQ(gameState->getGold(), 50);
    EXPECT_EQ(countOf(inventory, "item_gold"), 1) << "rolled gold goes to the receiver";
}
} // namespace
