// The loot component: a lootable actor gives its loot once, into the
// receiver's inventory, opens the loot window with what came and tells the
// host; a failed give leaves it to be given again. Its loot id is design
// data and its state is saved.
#include "PlayScript/ScriptWorldFixture.h"
#include "support/GuiRecorder.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGame/Effects/pgmEffectContext.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayGame/Items/pgmGCoLoot.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectLoot.h"
#include "Play/PlayLibrary/Items/pliLootLibrary.h"
#include "Play/PlayLibrary/Items/pliLootSettings.h"
#include "hostArchive.h"

#include <climits>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// What each loot window showed, one "id count" text per line.
std::vector<std::vector<std::string>>& lootWindows()
{
    // A function-local static, because the dispatch function is a plain callback with no test
    // object to write to. It outlives each test, so whatever one test records is still there until
    // someone clears it.
    static std::vector<std::vector<std::string>> windows;
    return windows;
}

// Stands in for the loot window: each message becomes one element of lootWindows(), so the number
// of elements is the number of windows opened and their order is the order of opening.
void lootWindowDispatch(const guiMessage& message)
{
    // A message that differs in any of these fields is recorded as a window of its own instead of
    // being dropped, so a test comparing contents or counting windows fails on it.
    if (message.targetId != 36 || message.kind != 19 || message.param1 != 0 || message.param3 != 0)
    {
        lootWindows().push_back({"unexpected message"});
        return;
    }
    std::vector<std::string> lines;
    // param2 carries the address of the entry vector. The texts are built here, so nothing
    // recorded depends on that vector once the callback returns. An entry without id text gives a
    // line that starts with the space.
    for (const pgmInventoryEntry& entry :
         *reinterpret_cast<const CommonCore::zdVector<pgmInventoryEntry>*>(message.param2))
        lines.push_back(std::string(entry.id.getIdText() ? entry.id.getIdText() : "") + " " +
                        std::to_string(entry.count));
    // An empty entry vector still adds an element, with no lines: a window that opened with
    // nothing in it counts as opened.
    lootWindows().push_back(lines);
}

struct LootComponentItem
{
    const char* id;
    // Unsigned, so a row can hold a count above INT32_MAX; "hoard" uses 4000000000, which still
    // fits in 32 unsigned bits.
    uint32_t count, chance;
};
struct LootComponentRow
{
    const char* id;
    uint32_t gold;
    std::vector<LootComponentItem> items;
};

class LootComponentTest : public ZendelTest::ScriptWorldTest
{
protected:
    void SetUp() override
    {
        ScriptWorldTest::SetUp();
        // "chest" has a chance of 100, so tests can expect exactly 2 swords from it. "rare" has
        // chances of 0 and 1, so tests check its state and window but not which items came. "dust"
        // exists but holds nothing, unlike an id that is not in the library.
        const std::vector<LootComponentRow> rows = {
            {"chest", 50, {{"item_sword", 2, 100}}},
            {"rare", 0, {{"item_ring", 1, 0}, {"item_gem", 1, 1}}},
            {"dust", 0, {}},
            {"hoard", 4000000000u, {{"item_coin", 4000000000u, 100}}},
        };
        auto* library = m_builder.create<pliLootLibrary>();
        auto* loots = m_builder.createArray<pliLoot>(uint32_t(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i)
        {
            loots[i].id.setName(m_builder.text(rows[i].id));
            loots[i].gold = rows[i].gold;
            auto* items = m_builder.createArray<pliLootItem>(uint32_t(rows[i].items.size()));
            for (size_t k = 0; k < rows[i].items.size(); ++k)
            {
                EXPECT_TRUE(items[k].id.assign(rows[i].items[k].id));
                items[k].count = rows[i].items[k].count;
                items[k].chance = rows[i].items[k].chance;
            }
            loots[i].lootItemSet.set(items, uint32_t(rows[i].items.size()));
        }
        // The rows are complete before rebuild() runs on them, and the library is loaded only once
        // that has succeeded.
        library->loots.getArray().set(loots, uint32_t(rows.size()));
        ASSERT_TRUE(library->loots.rebuild());
        ASSERT_TRUE(loadLibrary(library, "library_loots.zli"));
        // Gold needs an item definition too: it reaches the window as a line with an item id, like
        // the other loot.
        ASSERT_TRUE(loadItems({"item_sword", "item_ring", "item_gem", "item_coin", pgmGAcGameState::kGoldItem}));

        guiMessagesPool::setInstance(guiMessagesPool::create());
        ZendelTest::installGuiRecorder(&lootWindowDispatch, {36});
        // Drops what an earlier test in the same process left in the static list.
        lootWindows().clear();

        hero = spawnCharacter("hero");
        addComponents(hero, {"Inventory"});
        inventory = gcoInstanceAs<pgmGCoInventory>(hero->getOrCreateComponent("Inventory", true, false));
        ASSERT_NE(inventory, nullptr);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the recorder goes before the message pool, and both before the
        // world of the base fixture.
        ZendelTest::removeGuiRecorder();
        guiMessagesPool::destroyInstance();
        ScriptWorldTest::TearDown();
    }
    // A chest actor with a loot component of that loot id.
    pgmGCoLoot* chest(const std::string& name, const char* lootId)
    {
        gcoGameActor* actor = spawn(name, "PlayCharacter");
        addComponents(actor, {"Loot"});
        // An actor binds the loot component when it asks for one.
        EXPECT_NE(actor->getOrCreateComponent("Loot", true, false), nullptr);
        pgmGCoLoot* loot = pgmGCoLoot::fromActor(actor);
        // EXPECT rather than ASSERT, since a fatal gtest assertion can only be used in a function
        // returning void. Hence the null check before the loot id is set.
        EXPECT_NE(loot, nullptr);
        if (loot)
            loot->setLootId(lootId);
        return loot;
    }
    // Looks in the hero's inventory only; the party's inventory is a separate one, read directly
    // by the effect test.
    int32_t count(const char* id) const { return inventory->getItemCount(pgmItemKey(id)); }
    // Counts over all events the host has kept since they were last cleared, so a test that never
    // clears them sees a running total.
    int32_t lootEvents() const
    {
        int32_t events = 0;
        for (const gcoGameEvent& event : host.postedEvents())
            events += event.kind == gcoGameEventKind::GAMEPLAY && event.code == 37 ? 1 : 0;
        return events;
    }

    pgmGAcCharacter* hero = nullptr;
    pgmGCoInventory* inventory = nullptr;
};

// Given once: a second give, whatever its id, gives nothing.
TEST_F(LootComponentTest, ALootIsGivenOnceWithItsWindowAndEvent)
{
    pgmGCoLoot* loot = chest("chest", "chest");
    EXPECT_EQ(loot->getLootState(), pgmGCoLoot::kNotGiven);
    ASSERT_TRUE(loot->giveOwnLoot(hero));
    EXPECT_EQ(loot->getLootState(), pgmGCoLoot::kGiven);
    EXPECT_EQ(count("item_sword"), 2);
    using Lines = std::vector<std::string>;
    // The 50 gold comes as the first line, ahead of the items, and both share one window.
    EXPECT_EQ(lootWindows(), std::vector<Lines>({Lines{"item_gold 50", "item_sword 2"}}));
    EXPECT_EQ(lootEvents(), 1);

    EXPECT_FALSE(loot->giveOwnLoot(hero));
    // The component's state decides before the id does: "rare" has not been given yet, but this
    // component is already spent.
    EXPECT_FALSE(loot->giveLoot(hero, "rare"));
    EXPECT_EQ(count("item_sword"), 2);
    // Still 1 in the running total, so neither refused give posted an event.
    EXPECT_EQ(lootEvents(), 1);
}

// A give that fails remembers nothing; one that succeeds with nothing to
// show opens no window, unless a rare item was rolled for.
TEST_F(LootComponentTest, OnlyAGiveThatSucceedsMarksTheLootGiven)
{
    // The window column is separate from the given one because "dust" succeeds, marks the
    // component and posts its event, yet opens no window.
    const struct
    {
        const char* id;
        bool given;
        size_t windows;
    } cases[] = {
        {"", false, 0},
        {"unknown", false, 0},
        {"dust", true, 0},
        {"rare", true, 1},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.id);
        lootWindows().clear();
        host.clearPostedEvents();
        // Each case needs a fresh actor, as a component that has given once would refuse the next
        // case. Its own loot id stays empty, so the outcome comes from the id passed to
        // giveLoot().
        pgmGCoLoot* loot = chest(std::string("box_") + each.id, "");
        EXPECT_EQ(loot->giveLoot(hero, each.id), each.given);
        EXPECT_EQ(loot->getLootState(), each.given ? pgmGCoLoot::kGiven : pgmGCoLoot::kNotGiven);
        EXPECT_EQ(lootWindows().size(), each.windows);
        EXPECT_EQ(lootEvents(), each.given ? 1 : 0);
    }
    EXPECT_FALSE(chest("box", "")->giveOwnLoot(hero)) << "no loot id of its own";
    // Here the loot id is valid and the missing receiver alone makes the give fail.
    EXPECT_FALSE(chest("nobody", "chest")->giveOwnLoot(nullptr));
}

// Counts from data beyond the largest count neither wrap round nor hold the
// frame: gold stops at the largest count, an item is rolled a bounded number
// of times, and adding to a full line keeps it full.
TEST_F(LootComponentTest, CountsFromDataThatWouldOverflowStopAtTheLargest)
{
    // Both numbers of "hoard" are 4000000000, above the INT32_MAX of 2147483647; converted
    // straight to int32_t they would come out negative.
    ASSERT_TRUE(chest("hoard", "hoard")->giveOwnLoot(hero));
    const int32_t coins = count("item_coin");
    EXPECT_GT(coins, 0);
    // Only an upper bound on the rolls is checked, so the limit may be lowered without touching
    // this test, but not raised above 10000.
    EXPECT_LE(coins, 10000);
    // The window shows the gold first, at the largest count.
    ASSERT_EQ(lootWindows().size(), 1u);
    ASSERT_FALSE(lootWindows()[0].empty());
    EXPECT_EQ(lootWindows()[0][0], std::string(pgmGAcGameState::kGoldItem) + " " + std::to_string(INT32_MAX));
    const pgmItemKey coin("item_coin");
    // The line already holds some coins, so the plain sum would pass INT32_MAX by that many. The
    // add must still report success.
    ASSERT_TRUE(inventory->addItem(pgmInventoryEntry(coin, INT32_MAX, true), 0));
    EXPECT_EQ(count("item_coin"), INT32_MAX);
    // Adds through a key built with a second argument of true, between two adds with the plain
    // key. The count under the plain key must be at the limit after all three.
    ASSERT_TRUE(inventory->addItem(pgmInventoryEntry(pgmItemKey("item_coin", true), 5, true), 0));
    ASSERT_TRUE(inventory->addItem(pgmInventoryEntry(coin, INT32_MAX, true), 0));
    EXPECT_EQ(count("item_coin"), INT32_MAX);
    lootWindows().clear();
}

// A list of loots gives into one window; any failure keeps the component
// to be given again, though what the others gave stays.
TEST_F(LootComponentTest, AListOfLootsIsGivenTogether)
{
    // One array serves the whole test, and each set() call picks a run of it: (ids, 2) is "chest"
    // and "unknown", (ids + 2, 1) is "rare", (ids, 0) is an empty list.
    auto* settings = m_builder.create<pliLootSettings>();
    auto* ids = m_builder.createArray<pliLootId>(3);
    EXPECT_TRUE(ids[0].lootId.assign("chest"));
    EXPECT_TRUE(ids[1].lootId.assign("unknown"));
    EXPECT_TRUE(ids[2].lootId.assign("rare"));

    pgmGCoLoot* failing = chest("failing", "");
    settings->loots.set(ids, 2);
    // "chest" succeeds and "unknown" fails, so the call as a whole fails: the swords arrive, but
    // the state stays NOT_GIVEN and no window opens.
    EXPECT_FALSE(failing->giveLoots(hero, settings));
    EXPECT_EQ(failing->getLootState(), pgmGCoLoot::kNotGiven);
    EXPECT_EQ(count("item_sword"), 2) << "the loot that succeeded stays";
    EXPECT_TRUE(lootWindows().empty());
    // Given again, the part already given is not given twice; it is saved
    // with the state, and a loot reset to NOT_GIVEN forgets it.
    EXPECT_FALSE(failing->giveLoots(hero, settings));
    EXPECT_EQ(count("item_sword"), 2) << "given once";
    ZendelHost::Archive save;
    save.startWriting();
    ASSERT_TRUE(failing->serializeState(save));
    // A different actor with no loot id, so what it knows after reading can only come from the
    // archive.
    pgmGCoLoot* restored = chest("restored", "");
    save.startReading();
    ASSERT_TRUE(restored->serializeState(save));
    // Just "chest" is recorded; the failed "unknown" is not, and so is tried again on the next
    // give.
    EXPECT_EQ(restored->getRecordedLootCount(), 1);
    EXPECT_FALSE(restored->giveLoots(hero, settings));
    EXPECT_EQ(count("item_sword"), 2);
    restored->setLootState(pgmGCoLoot::kNotGiven);
    EXPECT_EQ(restored->getRecordedLootCount(), 0);
    // Cut down to "chest" alone, so that nothing in the list can fail. With the record forgotten
    // it is given afresh, and the count goes from 2 to 4.
    settings->loots.set(ids, 1);
    ASSERT_TRUE(restored->giveLoots(hero, settings));
    EXPECT_EQ(count("item_sword"), 4);
    // Cleared so that the window count below covers the "both" component alone.
    lootWindows().clear();

    pgmGCoLoot* both = chest("both", "");
    settings->loots.set(ids + 2, 1);
    ASSERT_TRUE(both->giveLoots(hero, settings));
    settings->loots.set(ids, 1);
    // This component never gave "chest", but its GIVEN state closes it to any further list. The
    // refused give adds no window, so the count stays at 1.
    EXPECT_FALSE(both->giveLoots(hero, settings)) << "already given";
    EXPECT_EQ(lootWindows().size(), 1u) << "a rare roll opens the window";

    pgmGCoLoot* empty = chest("empty", "");
    settings->loots.set(ids, 0);
    // Having nothing to give is a success, not a failure, and it uses the component up. Null
    // settings, checked last, also count as a success.
    EXPECT_TRUE(empty->giveLoots(hero, settings));
    EXPECT_EQ(empty->getLootState(), pgmGCoLoot::kGiven);
    EXPECT_TRUE(chest("none", "")->giveLoots(hero, nullptr));
}

// The loot id is design data (copied, in "Loot" of the level data); the
// state is saved game data; the editor sees both.
TEST_F(LootComponentTest, TheIdIsDesignDataAndTheStateIsSaved)
{
    pgmGCoLoot* loot = chest("chest", "chest");
    ASSERT_TRUE(loot->giveOwnLoot(hero));
    pgmGCoLoot* copy = chest("copy", "");
    // The source is already GIVEN at this point, so the copy's NOT_GIVEN shows that copyInto()
    // leaves the state behind.
    ASSERT_TRUE(loot->copyInto(copy));
    EXPECT_STREQ(copy->getLootId(), "chest");
    EXPECT_EQ(copy->getLootState(), pgmGCoLoot::kNotGiven);

    ZendelHost::Archive archive;
    archive.startWriting();
    ASSERT_TRUE(loot->serializeState(archive));
    archive.startReading();
    ASSERT_TRUE(copy->serializeState(archive));
    EXPECT_EQ(copy->getLootState(), pgmGCoLoot::kGiven);

    ZendelHost::Archive design;
    design.startWriting();
    // Changed before writing: the copy already holds "chest", so only a different id can prove
    // that serialize() replaced it.
    loot->setLootId("rare");
    ASSERT_TRUE(loot->serialize(design));
    design.startReading();
    ASSERT_TRUE(copy->serialize(design));
    EXPECT_STREQ(copy->getLootId(), "rare");

    gcoPropertyInterface properties;
    char text[32];
    ASSERT_TRUE(properties.getText(text, sizeof(text), copy, "LOOT\\LootId"));
    EXPECT_STREQ(text, "rare");
    // Setting the state through the property opens the loot again, which the successful give at
    // the end confirms.
    ASSERT_TRUE(properties.setEnum(copy, "LOOT\\State", pgmGCoLoot::kNotGiven));
    EXPECT_EQ(copy->getLootState(), pgmGCoLoot::kNotGiven);
    EXPECT_TRUE(copy->giveOwnLoot(hero));
}

// The loot effect gives to the party of its owner's world: straight from the
// library, or through the owner's loot component, which gives only once.
TEST_F(LootComponentTest, TheLootEffectGivesToThePartyThroughTheOwnersComponent)
{
    pgmEffectManager::setInstance(pgmEffectManager::create());
    pgmEffectManager* manager = pgmEffectManager::getInstanceDirect();
    // The game state's inventory, not the one SetUp put on the hero; the loop checks that the
    // hero's stays without swords.
    pgmGCoInventory* party = gameState->getInventory();
    ASSERT_NE(party, nullptr);
    auto* chestLoots = m_builder.create<pliLootSettings>();
    auto* ids = m_builder.createArray<pliLootId>(1);
    EXPECT_TRUE(ids[0].lootId.assign("chest"));
    chestLoots->loots.set(ids, 1);
    auto* listing = m_builder.create<pliCharacter>();
    listing->lootSettings = chestLoots;
    // A definition without loot settings, as opposed to the cases with no definition at all.
    auto* nothing = m_builder.create<pliCharacter>();

    // The rows show which source wins. A direct effect uses its own id and needs no component.
    // Otherwise the component is required, and its id goes first: with "chest" on the component
    // and "rare" on the effect, nothing is given or posted. An empty component id lets the
    // effect's id in, and when both are empty the owner's definition list is used. "nothing to
    // give" posts its event although the state stays NOT_GIVEN.
    const struct
    {
        const char* name;
        const char* componentId; // null: no loot component
        pliCharacter* definition;
        const char* effectId;
        bool direct;
        int32_t swords;
        // Compared only when the case has a component; -1 fills the rows without one.
        int32_t state;
        bool event;
    } cases[] = {
        {"direct", nullptr, nullptr, "chest", true, 2, -1, true},
        {"no component", nullptr, nullptr, "chest", false, 0, -1, false},
        {"own id", "chest", nullptr, "", false, 2, pgmGCoLoot::kGiven, true},
        {"own id kept", "chest", nullptr, "rare", false, 0, pgmGCoLoot::kNotGiven, false},
        {"effect id", "", nullptr, "chest", false, 2, pgmGCoLoot::kGiven, true},
        {"definition list", "", listing, "", false, 2, pgmGCoLoot::kGiven, true},
        {"nothing to give", "", nothing, "", false, 0, pgmGCoLoot::kNotGiven, true},
    };
    gcoFrameData frame;
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.name);
        host.clearPostedEvents();
        // The party's inventory carries over from case to case, so only the difference counts:
        // after "direct" it already holds 2 swords.
        const int32_t before = party->getItemCount(pgmItemKey("item_sword"));
        pgmGAcCharacter* owner = spawnCharacter(std::string("owner_") + each.name);
        addComponents(owner, {"PlayEffectController"});
        pgmGCoLoot* loot = nullptr;
        if (each.componentId)
        {
            addComponents(owner, {"Loot"});
            loot = gcoInstanceAs<pgmGCoLoot>(owner->getOrCreateComponent("Loot", true, false));
            ASSERT_NE(loot, nullptr);
            loot->setLootId(each.componentId);
        }
        // Set before the launch, because the "definition list" case finds its loot through the
        // owner's character element.
        owner->setCharacterElement(each.definition);
        owner->setEnabled(true); // the effect manager steps enabled controllers
        auto* effect = m_builder.create<pliEffectLoot>();
        effect->onSelf = true;
        effect->lootId.assign(each.effectId);
        effect->forceNoComponent = each.direct;
        effect->lootEvent.assign("loot_opened");
        const pgmEffectContext context(owner);
        ASSERT_NE(manager->launchEffect(effect, context, -1, true), nullptr);
        // Several steps, so the effect has time to give its loot and also to end, which the effect
        // count of 0 checks below.
        for (int32_t i = 0; i < 3; ++i)
            manager->updateEffects(&frame, world);
        EXPECT_EQ(party->getItemCount(pgmItemKey("item_sword")) - before, each.swords);
        EXPECT_EQ(count("item_sword"), 0) << "the party receives, not the hero";
        if (loot)
        {
            EXPECT_EQ(loot->getLootState(), each.state);
        }
        bool posted = false;
        // The code is tested first, so param0 is read as a text pointer only for events of the
        // GENERIC code.
        for (const gcoGameEvent& event : host.postedEvents())
            posted = posted || (event.code == gcoGameplayEventCode::GENERIC &&
                                std::string(reinterpret_cast<const char*>(event.param0)) == "loot_opened");
        EXPECT_EQ(posted, each.event);
        EXPECT_EQ(pgmGetEffectController(owner)->getEffectCount(), 0) << "it stops itself";
        owner->setCharacterElement(nullptr);
        // The two strings assigned above are released by hand, after the check that no effect is
        // left running on the owner.
        effect->lootId.release();
        effect->lootEvent.release();
    }
    pgmEffectManager::destroyInstance();
}
} // namespace
