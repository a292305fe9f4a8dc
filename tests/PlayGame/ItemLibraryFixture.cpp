/*
 * Fills the game state worlds with item and loot data and an actor that carries an inventory, and
 * turns inventory lines into short texts that tests can compare. Setup builds the records from the
 * inside out: items and their craft data, then the library that lists them, then the loot, and
 * last the carrier. Records refer to each other by id text, such as the sword's slot naming the
 * hilt recipe, while their own parts hang on them by pointer.
 */
#include "PlayGame/ItemLibraryFixture.h"

#include "Play/PlayLibrary/Items/pliCraftIngredient.h"
#include "Play/PlayLibrary/Items/pliCraftRecipeItem.h"
#include "Play/PlayLibrary/Items/pliCraftResult.h"
#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"
#include "Play/PlayLibrary/Items/pliEquipmentWeaponDesc.h"
#include "Play/PlayLibrary/Items/pliItemCraftCompatibleRecipe.h"
#include "Play/PlayLibrary/Items/pliItemCraftRecyclingResultItem.h"
#include "Play/PlayLibrary/Items/pliItemCraftRecyclingResultsFromRecipe.h"
#include "Play/PlayLibrary/Items/pliItemCraftSettings.h"
#include "Play/PlayLibrary/Items/pliItemCraftSlotUpgrade.h"
#include "Play/PlayLibrary/Items/pliItemLibrary.h"
#include "Play/PlayLibrary/Items/pliLoot.h"
#include "Play/PlayLibrary/Items/pliLootItem.h"
#include "Play/PlayLibrary/Items/pliLootLibrary.h"
#include "Play/PlayLibrary/Items/pliRecycleEvent.h"

namespace ZendelTest
{
using namespace ZendelGame;
using CommonCore::zdLibPtr;

namespace
{
// Creates a record of the wanted item class and fills the fields that all of them share. Callers
// set slots, craft settings or recipes on the typed pointer they get back.
template <typename T>
T* item(ZendelHost::LibraryBuilder& builder, const char* id, pliELibItemStackMode mode,
        pliELibItemType type = pliELibItemType_NONE)
{
    auto* record = builder.create<T>();
    record->id.setName(builder.text(id));
    record->stackMode = mode;
    record->itemType = type;
    return record;
}

// Makes a recycling result that names its item directly, and returns it as the base type so that
// it can share a list with results taken from a recipe.
pliItemCraftRecyclingResult* direct(ZendelHost::LibraryBuilder& builder, const char* id, uint32_t count,
                                    uint32_t chance)
{
    auto* result = builder.create<pliItemCraftRecyclingResultItem>();
    EXPECT_TRUE(result->id.assign(id));
    result->count = count;
    result->chance = chance;
    return result;
}
} // namespace

void ItemWorldTest::SetUp()
{
    GameStateTest::SetUp();
    auto& b = m_builder;
    auto* sword = item<pliEquipmentWeaponDesc>(b, "sword", pliELibItemStackMode_UNIQUE);
    sword->slot = pliLibEEquipmentSlot_WEA_MAIN;
    auto* helm = item<pliEquipmentItemDesc>(b, "helm", pliELibItemStackMode_UNIQUE);
    helm->slot = pliLibEEquipmentSlot_BOD;
    auto* hilt = item<pliEquipmentItemDesc>(b, "hilt", pliELibItemStackMode_UNIQUE);
    hilt->slot = pliLibEEquipmentSlot_HIL;
    auto* iron = item<pliItemDesc>(b, "iron", pliELibItemStackMode_STACK, pliELibItemType_INGREDIENT);
    auto* ironCraft = b.create<pliItemCraftSettings>();
    ironCraft->recyclingChance = 80u;
    // Of the two ingredients only iron gets craft settings. Leather is left without, so tests can
    // meet both kinds.
    iron->craftSettings = ironCraft;

    auto* recipe = item<pliCraftRecipeItem>(b, "recipe_hilt", pliELibItemStackMode_UNIQUE, pliELibItemType_RECIPE);
    auto* ingredients = b.createSlots<zdLibPtr<pliCraftIngredient>>(2);
    const std::pair<const char*, uint32_t> needs[] = {{"iron", 2}, {"leather", 3}};
    for (int i = 0; i < 2; ++i)
    {
        // Each slot is only a pointer and needs an ingredient record of its own.
        ingredients[i] = b.create<pliCraftIngredient>();
        EXPECT_TRUE(ingredients[i]->id.assign(needs[i].first));
        ingredients[i]->count = needs[i].second;
    }
    recipe->ingredients.set(ingredients, 2);
    auto* made = b.create<pliCraftResult>();
    EXPECT_TRUE(made->id.assign("hilt"));
    recipe->result = made;
    auto* craftEvents = b.createArray<pliCraftEvent>(1);
    EXPECT_TRUE(craftEvents[0].name.assign("OnHiltCrafted"));
    recipe->craftEvents.set(craftEvents, 1);

    auto* swordCraft = b.create<pliItemCraftSettings>();
    auto* slots = b.createSlots<zdLibPtr<pliItemCraftSlot>>(1);
    auto* upgrade = b.create<pliItemCraftSlotUpgrade>();
    // The upgrade slot's type matches the slot of the hilt item, and its one compatible recipe is
    // the one that makes that hilt.
    upgrade->type = pliELibItemCraftSlotType_HILT;
    auto* compatible = b.createSlots<zdLibPtr<pliItemCraftCompatibleRecipe>>(1);
    compatible[0] = b.create<pliItemCraftCompatibleRecipe>();
    EXPECT_TRUE(compatible[0]->id.assign("recipe_hilt"));
    upgrade->compatibleRecipes.set(compatible, 1);
    slots[0] = upgrade;
    swordCraft->craftSlots.set(slots, 1);
    auto* results = b.createSlots<zdLibPtr<pliItemCraftRecyclingResult>>(4);
    // Iron appears three times on purpose: two entries with a chance above 100 and one below it,
    // so that a test can tell separate results for one item from a merged one.
    results[0] = direct(b, "iron", 2, 150);
    results[1] = direct(b, "iron", 1, 150);
    results[2] = direct(b, "iron", 1, 40);
    auto* fromRecipe = b.create<pliItemCraftRecyclingResultsFromRecipe>();
    EXPECT_TRUE(fromRecipe->id.assign("recipe_hilt"));
    // Half of the recipe's needs: 2 iron become 1, while 3 leather become 1.5, so the leather
    // count also depends on how fractions are treated.
    fromRecipe->countMultiplier = 0.5f;
    results[3] = fromRecipe;
    swordCraft->recyclingResults.set(results, 4);
    auto* recycleEvents = b.createArray<pliRecycleEvent>(1);
    EXPECT_TRUE(recycleEvents[0].name.assign("OnSwordRecycled"));
    swordCraft->recycleEvents.set(recycleEvents, 1);
    sword->craftSettings = swordCraft;

    // The base class pointer lets plain items, equipment, the weapon and the recipe stand in one
    // list. A new item must be added here, or the library will not contain it.
    const std::vector<pliItemDesc*> records = {
        item<pliItemDesc>(b, "potion", pliELibItemStackMode_STACK, pliELibItemType_POTION),
        item<pliItemDesc>(b, "elixir", pliELibItemStackMode_STACK_PERSISTENT, pliELibItemType_POTION),
        item<pliItemDesc>(b, "arrow", pliELibItemStackMode_MULTIPLE, pliELibItemType_AMMO),
        item<pliItemDesc>(b, "ring", pliELibItemStackMode_UNIQUE),
        item<pliItemDesc>(b, "kit", pliELibItemStackMode_STACK, pliELibItemType_KIT),
        item<pliItemDesc>(b, "odd", pliELibItemStackMode_NONE),
        item<pliItemDesc>(b, "item_gold", pliELibItemStackMode_STACK),
        sword,
        helm,
        hilt,
        iron,
        item<pliItemDesc>(b, "leather", pliELibItemStackMode_STACK, pliELibItemType_INGREDIENT),
        recipe,
    };
    auto* library = b.create<pliItemLibrary>();
    auto* itemSlots = b.createSlots<zdLibPtr<pliItemDesc>>(uint32_t(records.size()));
    for (size_t i = 0; i < records.size(); ++i)
        itemSlots[i] = records[i];
    library->items.getArray().set(itemSlots, uint32_t(records.size()));
    // Runs once all slots are filled and before the library is loaded.
    ASSERT_TRUE(library->items.rebuild());
    ASSERT_TRUE(load(library, "library_item.zli"));

    // A chest's loot; its arrow count from data is beyond any count.
    auto* loots = m_builder.create<pliLootLibrary>();
    auto* loot = m_builder.createArray<pliLoot>(1);
    loot->id.setName(m_builder.text("chest"));
    auto* lootItems = m_builder.createArray<pliLootItem>(2);
    EXPECT_TRUE(lootItems[0].id.assign("potion"));
    // This is the potion entry. 4000000000 fits an unsigned 32-bit count but lies above
    // 2147483647, the largest value of the int32_t count that entry() takes.
    lootItems[0].count = 4000000000u;
    lootItems[0].chance = 1;
    EXPECT_TRUE(lootItems[1].id.assign("ring"));
    lootItems[1].count = 1;
    lootItems[1].chance = 1;
    loot->lootItemSet.set(lootItems, 2);
    loots->loots.getArray().set(loot, 1);
    ASSERT_TRUE(loots->loots.rebuild());
    ASSERT_TRUE(load(loots, "library_loots.zli"));

    // The carrier is made after both libraries are loaded, so its inventory starts with the item
    // definitions in place.
    carrier = spawn(*level, "merchant", "PlayCharacter");
    ASSERT_NE(carrier, nullptr);
    // Fetches the component by name, creating it if needed. A failed check here or above keeps the
    // test body from running, so tests can use both pointers unchecked.
    inventory = gcoInstanceAs<pgmGCoInventory>(carrier->getOrCreateComponent("Inventory", true, false));
    ASSERT_NE(inventory, nullptr);
}

// Keeps the order of the inventory's entries, so an expected list must name them in that order.
std::vector<std::string> ItemWorldTest::lines(const pgmGCoInventory& inventory)
{
    std::vector<std::string> out;
    for (const pgmInventoryEntry& line : inventory.getEntries())
    {
        std::string id;
        // A line in text form has no item parts to ask, so its text is shown after "?". Otherwise
        // the ids of the parts present are joined: a sword with a hilt as a further part reads
        // "sword#hilt", and absent parts are skipped.
        if (!line.isResolved())
            id = std::string("?") + (line.id.getText().isEmpty() ? "" : line.id.getText().c_str());
        else
            for (uint32_t i = 0; i < pliItemId::getPartCount(); ++i)
                if (const pliItemDesc* part = line.id.getPart(i))
                    id += (i ? "#" : "") + std::string(part->getId());
        // Five potions give "potion 5", one upgraded helm gives "helm* 1". The star belongs to the
        // whole line, after its last part.
        out.push_back(id + (line.upgraded ? "*" : "") + " " + std::to_string(line.count));
    }
    return out;
}

// The upgraded flag goes into the key together with the id, while the count belongs to the entry.
// That makes a plain and an upgraded helm two different keys.
pgmInventoryEntry ItemWorldTest::entry(const char* id, int32_t count, bool upgraded)
{
    return pgmInventoryEntry(pgmItemKey(id, upgraded), count, true);
}
} // namespace ZendelTest
