// Crafting and recycling on a real inventory: which recipes fit a sword's
// hilt slot, which part of a composite sword fills it, the ingredients held
// or missing, a craft with and without them (a refused one changes nothing),
// the recycling output and its rolls, and the host events of both.
#include "PlayGame/ItemLibraryFixture.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayGame/Items/pgmCraftRules.h"
#include "Play/PlayLibrary/Items/pliELibItemCraftSlotType.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
using Lines = std::vector<std::string>;

class CraftRulesTest : public ZendelTest::ItemWorldTest
{
protected:
    static Lines outputs(const CommonCore::zdVector<pgmCraftOutput>& records)
    {
        Lines out;
        for (const pgmCraftOutput& record : records)
            out.push_back(std::string(record.key.getBaseItem()->getId()) + " " + std::to_string(record.count) + " @" +
                          std::to_string(record.chance));
        return out;
    }
    Lines itemEvents() const
    {
        Lines names;
        for (const gcoGameEvent& event : host.postedEvents())
            if (event.kind == gcoGameEventKind::GAMEPLAY && event.code == gcoGameplayEventCode::GENERIC)
                names.push_back(event.param0 ? reinterpret_cast<const char*>(event.param0) : "");
        return names;
    }
    void hold(const std::vector<std::pair<const char*, int32_t>>& items)
    {
        for (const auto& [id, n] : items)
            ASSERT_TRUE(inventory->addItem(entry(id, n), 0)) << id;
    }

    const int32_t hiltSlot = pliELibItemCraftSlotType_HILT;
};

TEST_F(CraftRulesTest, RecipesFitTheSlotsThatNameThem)
{
    const pliItemId sword("sword");
    EXPECT_TRUE(pgmFindItemPartProperty(sword, hiltSlot)) << "the hilt slot is an upgrade slot";
    EXPECT_FALSE(pgmFindItemPartProperty(sword, pliELibItemCraftSlotType_TIP));
    EXPECT_FALSE(pgmFindItemPartProperty(pliItemId("potion"), hiltSlot));

    EXPECT_TRUE(pgmIsRecipeCompatibleWithSlot(pgmItemKey("recipe_hilt"), sword, hiltSlot));
    EXPECT_FALSE(pgmIsRecipeCompatibleWithSlot(pgmItemKey("recipe_hilt"), sword, pliELibItemCraftSlotType_TIP));
    EXPECT_FALSE(pgmIsRecipeCompatibleWithSlot(pgmItemKey("recipe_hilt", true), sword, hiltSlot));
    EXPECT_FALSE(pgmIsRecipeCompatibleWithSlot(pgmItemKey("recipe_hilt"), pliItemId("unknown"), hiltSlot));

    // Only recipes held, in line order.
    hold({{"potion", 1}, {"recipe_hilt", 1}, {"iron", 2}});
    CommonCore::zdVector<pgmItemKey> recipes;
    EXPECT_TRUE(pgmListCompatibleRecipes(carrier, sword, hiltSlot, recipes));
    ASSERT_EQ(recipes.getCount(), 1);
    EXPECT_STREQ(recipes[0].getBaseItem()->getId(), "recipe_hilt");
    recipes.clear();
    EXPECT_FALSE(pgmListCompatibleRecipes(spawn(*level, "bare", "PlayCharacter"), sword, hiltSlot, recipes));
    EXPECT_TRUE(recipes.isEmpty());

    // The part that a compatible recipe makes fills the slot.
    EXPECT_EQ(pgmFindItemCraftLevel(pliItemId("sword#hilt"), hiltSlot), 1);
    EXPECT_EQ(pgmFindItemCraftLevel(sword, hiltSlot), -1);
    EXPECT_EQ(pgmFindItemCraftLevel(pliItemId("potion"), hiltSlot), -1);
}

TEST_F(CraftRulesTest, MissingIngredientsAreListedWithTheAmountMissing)
{
    const pliItemId recipe("recipe_hilt");
    hold({{"iron", 1}});
    EXPECT_FALSE(pgmCheckRecipeIngredients(carrier, recipe, nullptr));
    CommonCore::zdVector<pgmInventoryEntry> missing;
    EXPECT_FALSE(pgmCheckRecipeIngredients(carrier, recipe, &missing));
    Lines shortOf;
    for (const pgmInventoryEntry& line : missing)
        shortOf.push_back(std::string(line.getBaseItem()->getId()) + " " + std::to_string(line.count));
    EXPECT_EQ(shortOf, Lines({"iron 1", "leather 3"}));

    // An unlimited supply always suffices.
    hold({{"iron", -1}, {"leather", 3}});
    missing.clear();
    EXPECT_TRUE(pgmCheckRecipeIngredients(carrier, recipe, &missing));
    EXPECT_TRUE(missing.isEmpty());
    EXPECT_FALSE(pgmCheckRecipeIngredients(carrier, pliItemId("potion"), nullptr)) << "not a recipe";
}

TEST_F(CraftRulesTest, ACraftTakesTheIngredientsOrChangesNothing)
{
    const pliItemId recipe("recipe_hilt");
    hold({{"recipe_hilt", 1}, {"iron", 3}, {"leather", 2}});
    const Lines before = lines(*inventory);
    host.clearPostedEvents();
    EXPECT_FALSE(pgmCraftRecipe(carrier, recipe)) << "one leather short";
    EXPECT_EQ(lines(*inventory), before);

    hold({{"leather", 1}});
    EXPECT_TRUE(pgmCraftRecipe(carrier, recipe));
    EXPECT_EQ(lines(*inventory), Lines({"recipe_hilt 1", "iron 1", "hilt 1"}));
    pgmPostItemEvents(recipe);
    EXPECT_EQ(itemEvents(), Lines({"OnHiltCrafted"}));

    // Taking ingredients alone leaves the result to the caller.
    hold({{"iron", 1}, {"leather", 3}});
    pgmConsumeRecipeIngredients(carrier, recipe);
    EXPECT_EQ(lines(*inventory), Lines({"recipe_hilt 1", "hilt 1"}));
}

TEST_F(CraftRulesTest, RecyclingMergesEqualChancesAndRollsEveryUnit)
{
    // The sword: 2 + 1 iron at 150, 1 iron at 40, and half the hilt
    // recipe's 2 iron (chance 80, its own) and 3 leather (chance 50, none of
    // its own).
    CommonCore::zdVector<pgmCraftOutput> records;
    pgmComputeRecycleOutput(pliItemId("sword"), records);
    EXPECT_EQ(outputs(records), Lines({"iron 3 @150", "iron 1 @40", "iron 1 @80", "leather 1 @50"}));

    // A composite item gives back what each of its parts gives.
    CommonCore::zdVector<pgmCraftOutput> composite;
    pgmComputeRecycleOutput(pliItemId("sword#iron"), composite);
    EXPECT_EQ(outputs(composite), outputs(records)) << "iron has craft settings but no recycling results";

    // Nothing for a key not resolved, a count of 0 or a chance of 0.
    pgmAddRecycleOutput(pgmItemKey("unknown"), 1, 50, records);
    pgmAddRecycleOutput(pgmItemKey("iron"), 0, 50, records);
    pgmAddRecycleOutput(pgmItemKey("iron"), 2, 0, records);
    EXPECT_EQ(records.getCount(), 4);

    // Above 100 every roll succeeds; a record of no units goes.
    CommonCore::zdVector<pgmCraftOutput> sure;
    pgmAddRecycleOutput(pgmItemKey("iron"), 4, 101, sure);
    sure.pushBack(pgmCraftOutput{pgmItemKey("leather"), 0, 101});
    pgmRollItemChances(sure);
    EXPECT_EQ(outputs(sure), Lines({"iron 4 @101"}));
}

TEST_F(CraftRulesTest, RecyclingAnItemTakesItAndGivesItsOutput)
{
    EXPECT_FALSE(pgmRecycleItem(carrier, pgmItemKey("sword"), nullptr)) << "not held";
    EXPECT_EQ(inventory->getEntryCount(), 0);

    hold({{"sword", 1}});
    host.clearPostedEvents();
    CommonCore::zdVector<pgmCraftOutput> given;
    EXPECT_TRUE(pgmRecycleItem(carrier, pgmItemKey("sword"), &given));
    EXPECT_EQ(inventory->getItemCount(pgmItemKey("sword")), 0);
    // The sure iron is always there; the other records as rolled.
    ASSERT_FALSE(given.isEmpty());
    EXPECT_EQ(outputs(given)[0], "iron 3 @150");
    int32_t iron = 0;
    for (const pgmCraftOutput& output : given)
        if (output.key == pgmItemKey("iron"))
            iron += int32_t(output.count);
    EXPECT_EQ(inventory->getItemCount(pgmItemKey("iron")), iron);
    EXPECT_EQ(itemEvents(), Lines({"OnSwordRecycled"}));
}
} // namespace
