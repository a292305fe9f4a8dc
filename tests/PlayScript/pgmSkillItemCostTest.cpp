// The item cost of a skill launch, paid from the inventory of the game state
// of the caster's world.
#include "PlayScript/ScriptWorldFixture.h"

#include "Play/PlayGame/Skills/pgmConditionChecker.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayLibrary/Skills/pliESkillLaunchFailure.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// Prices skills in items and checks that the inventory and pgmConditionChecker::checkSkill give
// the same verdict on each row of a table. The fixture loads the item definitions, then builds
// each skill through m_builder with an item id and a count. Items go into the one inventory of the
// game state and stay there for the rest of the test, so no row reuses an item added by an earlier
// one. A second test fixes the order of the checks, items before target, and the result for a
// caster whose world has no game state.
class SkillItemCostTest : public ZendelTest::ScriptWorldTest
{
protected:
    void SetUp() override
    {
        ScriptWorldTest::SetUp();
        // gem and gemstone are both loaded because one id begins with the other: nine gemstones
        // must not pay for one gem, which a prefix match would allow.
        ASSERT_TRUE(loadItems({"free", "arrow", "bolt", "stone", "rune", "mana", "gem", "gemstone"}));
    }
    pliSkill* skill(const char* itemId, uint32_t itemCost)
    {
        auto* skill = m_builder.create<pliSkill>();
        pliSkillParameters& parameters = *skill->skillParameters.get();
        EXPECT_TRUE(parameters.itemId.assign(itemId));
        parameters.itemCost = itemCost;
        return skill;
    }
};

TEST_F(SkillItemCostTest, TheGameStatesInventoryMustHoldTheItems)
{
    pgmGCoInventory* inventory = gameState->getInventory();
    ASSERT_NE(inventory, nullptr);
    pgmGAcCharacter* caster = spawnCharacter("caster");
    ASSERT_NE(caster, nullptr);

    struct Line
    {
        const char* id;
        int32_t count;
        bool upgraded;
    };
    struct Case
    {
        const char* itemId; // each case its own item
        uint32_t cost;
        // Added one by one, so a row can split its supply: stone comes as 2 and then 1, which
        // together pay a cost of 3.
        std::vector<Line> lines;
        int32_t expected;
    };
    const int32_t paid = pliESkillLaunchFailure_NONE;
    const int32_t short_ = pliESkillLaunchFailure_NOT_ENOUGH_ITEMS;
    const Case cases[] = {
        {"", 3, {}, paid},                         // no item named
        {"free", 0, {}, paid},                     // no count asked
        {"arrow", 3, {{"arrow", 3, false}}, paid}, // exactly enough
        {"bolt", 3, {{"bolt", 2, false}}, short_}, // one short
        {"stone", 3, {{"stone", 2, false}, {"stone", 1, false}}, paid},
        {"rune", 1, {{"rune", 5, true}}, short_},     // upgraded items do not pay
        {"mana", 100, {{"mana", -1, false}}, paid},   // an unlimited supply
        {"gem", 1, {{"gemstone", 9, false}}, short_}, // another item
    };
    for (const Case& c : cases)
    {
        for (const Line& line : c.lines)
        {
            ASSERT_TRUE(inventory->addItem(pgmInventoryEntry(pgmItemKey(line.id, line.upgraded), line.count, true), 0));
        }
        pliSkill* costly = skill(c.itemId, c.cost);
        EXPECT_EQ(inventory->checkItemCost(costly), c.expected) << c.itemId;
        EXPECT_EQ(pgmConditionChecker::checkSkill(costly, caster, nullptr, true), c.expected) << c.itemId;
    }
    EXPECT_EQ(inventory->checkItemCost(nullptr), paid);
}

TEST_F(SkillItemCostTest, ComesBeforeTheTargetAndFailsWithoutAnInventory)
{
    pgmGCoInventory* inventory = gameState->getInventory();
    ASSERT_NE(inventory, nullptr);
    pgmGAcCharacter* caster = spawnCharacter("caster");
    ASSERT_NE(caster, nullptr);

    pliSkill* costly = skill("arrow", 2);
    // Both conditions are unmet here, no arrows and no target, so the code returned tells which is
    // tested first.
    costly->skillParameters->needTarget = true;
    EXPECT_EQ(pgmConditionChecker::checkSkill(costly, caster, nullptr, true), pliESkillLaunchFailure_NOT_ENOUGH_ITEMS);
    // Two arrows meet the cost of 2 exactly, which leaves the missing target as the failure
    // reported next.
    ASSERT_TRUE(inventory->addItem(pgmInventoryEntry(pgmItemKey("arrow"), 2, true), 0));
    EXPECT_EQ(pgmConditionChecker::checkSkill(costly, caster, nullptr, true), pliESkillLaunchFailure_NEED_A_TARGET);

    // A caster in a world without a game state has nothing to pay with; a
    // skill that costs no item still launches.
    gcoGameActor* stranger = spawn("stranger", "PlayCharacter", emptyWorld);
    ASSERT_NE(stranger, nullptr);
    costly->skillParameters->needTarget = false;
    // The two arrows added above belong to the other world's game state and do not count for this
    // caster.
    EXPECT_EQ(pgmConditionChecker::checkSkill(costly, stranger, nullptr, true),
              pliESkillLaunchFailure_NOT_ENOUGH_ITEMS);
    EXPECT_EQ(pgmConditionChecker::checkSkill(skill("arrow", 0), stranger, nullptr, true), pliESkillLaunchFailure_NONE);
}
} // namespace
