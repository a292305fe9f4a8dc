// Craft recipes: recipe items and their elements, found in the item library
// like any item; compatible recipes and recycling results read through them.
#include "support/LibraryTest.h"

#include "Play/PlayLibrary/Items/pliCraftRecipeItem.h"
#include "Play/PlayLibrary/Items/pliItemCraftRecyclingResultsFromRecipe.h"
#include "Play/PlayLibrary/Items/pliItemCraftSlotUpgrade.h"
#include "Play/PlayLibrary/Items/pliItemLibrary.h"

#include <vector>

using namespace ZendelGame;

namespace
{
using CommonCore::zdLibElementMetadata;
using CommonCore::zdLibPtr;

// Each row is compared with the type's static metadata. Ingredient and result have the same 12
// bytes as their base, so they add no storage and differ from each other by kind and tag.
// pliCraftEvent is the one non-virtual type here, and recipes hold it by value in an array.
TEST(CraftRecipeTypes, AreRegisteredWithTheirNamesTagsParentsAndSizes)
{
    struct Row
    {
        zdLibElementMetadata* type;
        const char* name;
        const char* tag;
        uint32_t size;
        bool isVirtual;
        zdLibElementMetadata* parent;
    };
    const Row rows[] = {
        {pliCraftRecipeItem::getStaticMetadata(), "pliCraftRecipeItem", "recipe", 84, true,
         pliItemDesc::getStaticMetadata()},
        {pliCraftRecipeElementBase::getStaticMetadata(), "pliCraftRecipeElementBase", "recipeElementBase", 12, true,
         nullptr},
        {pliCraftIngredient::getStaticMetadata(), "pliCraftIngredient", "ingredient", 12, true,
         pliCraftRecipeElementBase::getStaticMetadata()},
        {pliCraftResult::getStaticMetadata(), "pliCraftResult", "result", 12, true,
         pliCraftRecipeElementBase::getStaticMetadata()},
        {pliCraftEvent::getStaticMetadata(), "pliCraftEvent", "craftEvent", 4, false, nullptr},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.type->getTypeName(), row.name);
        EXPECT_STREQ(row.type->getTag(), row.tag);
        EXPECT_EQ(row.type->getSize(), row.size);
        EXPECT_EQ(row.type->isVirtual(), row.isVirtual);
        EXPECT_EQ(row.type->getParent(), row.parent);
        EXPECT_TRUE(row.type->isRegistered()) << "its name hash is taken by another type";
        // Compared by address: looking up the name must lead back to this very metadata object.
        EXPECT_EQ(zdLibElementMetadata::findByName(row.name), row.type);
    }
}

class CraftRecipeTest : public ZendelTest::LibraryTest
{
protected:
    // Builds a recipe in the builder's memory. It can be found by id after the test passes it to
    // loadItems. The helper returns a value, so it checks with EXPECT; gtest's ASSERT needs a void
    // function.
    pliCraftRecipeItem* recipe(const char* id, std::vector<std::pair<const char*, uint32_t>> ingredients,
                               const char* result)
    {
        auto* record = m_builder.create<pliCraftRecipeItem>();
        record->id.setName(m_builder.text(id));
        record->itemType = pliELibItemType_RECIPE;
        // The array holds pointers, so each ingredient is a record of its own. An empty list asks
        // for zero slots and leaves a recipe whose ingredients read as empty.
        auto* slots = m_builder.createSlots<zdLibPtr<pliCraftIngredient>>(uint32_t(ingredients.size()));
        for (size_t i = 0; i < ingredients.size(); ++i)
        {
            auto* ingredient = m_builder.create<pliCraftIngredient>();
            EXPECT_TRUE(ingredient->id.assign(ingredients[i].first));
            ingredient->count = ingredients[i].second;
            slots[i] = ingredient;
        }
        record->ingredients.set(slots, uint32_t(ingredients.size()));
        // With a null result the pointer stays null, as in a new record, and the recipe produces
        // nothing.
        if (result)
        {
            auto* produced = m_builder.create<pliCraftResult>();
            EXPECT_TRUE(produced->id.assign(result));
            record->result = produced;
        }
        return record;
    }

    // An item of the base kind. It shares the library with the recipes and serves as the wrong
    // kind in recipe lookups.
    pliItemDesc* item(const char* id)
    {
        auto* record = m_builder.create<pliItemDesc>();
        record->id.setName(m_builder.text(id));
        return record;
    }

    bool loadItems(const std::vector<pliItemDesc*>& items)
    {
        auto* library = m_builder.create<pliItemLibrary>();
        auto* slots = m_builder.createSlots<zdLibPtr<pliItemDesc>>(uint32_t(items.size()));
        for (size_t i = 0; i < items.size(); ++i)
            slots[i] = items[i];
        library->items.getArray().set(slots, uint32_t(items.size()));
        // Rebuilding works on the array set just above, so it comes after the slots are filled and
        // before the library is loaded for lookups by id.
        EXPECT_TRUE(library->items.rebuild());
        return load(library, "library_item.zli");
    }
};

TEST_F(CraftRecipeTest, NewRecordsHoldTheirDefaults)
{
    auto* record = m_builder.create<pliCraftRecipeItem>();
    EXPECT_EQ(record->stackMode.get(), pliELibItemStackMode_MULTIPLE); // an item's defaults first
    EXPECT_TRUE(record->ingredients.isEmpty());
    EXPECT_TRUE(record->result.isNull());
    EXPECT_TRUE(record->displayConditionSet.isNull());
    EXPECT_TRUE(record->craftEvents.isEmpty());
    // Both kinds are created through their metadata and read through the shared base, which
    // declares the id and count checked here. An element given no count stands for one piece, not
    // zero.
    for (zdLibElementMetadata* type : {pliCraftIngredient::getStaticMetadata(), pliCraftResult::getStaticMetadata()})
    {
        auto* element = static_cast<pliCraftRecipeElementBase*>(m_builder.create(type));
        EXPECT_TRUE(element->id.isNull()) << type->getTypeName();
        EXPECT_EQ(uint32_t(element->count), 1u) << type->getTypeName();
    }
    EXPECT_TRUE(m_builder.create<pliCraftEvent>()->name.isNull());
}

// Builds a sword whose craft slot lists compatible recipes, loads it beside two recipes and two
// plain items, then reads everything back through library lookups instead of the builder's
// pointers.
TEST_F(CraftRecipeTest, RecipesAreItemsFoundByIdAndToldApartByKind)
{
    auto* sword = item("sword");
    auto* craft = m_builder.create<pliItemCraftSettings>();
    auto* slots = m_builder.createSlots<zdLibPtr<pliItemCraftSlot>>(1);
    auto* slot = m_builder.create<pliItemCraftSlotUpgrade>();
    slot->type = pliELibItemCraftSlotType_HILT;
    auto* compatible = m_builder.createSlots<zdLibPtr<pliItemCraftCompatibleRecipe>>(3);
    // One id for each outcome: a recipe, an item that is no recipe, and an id the library lacks.
    const char* ids[] = {"recipe_hilt", "gem", "missing"};
    for (uint32_t i = 0; i < 3; ++i)
    {
        compatible[i] = m_builder.create<pliItemCraftCompatibleRecipe>();
        EXPECT_TRUE(compatible[i]->id.assign(ids[i]));
    }
    slot->compatibleRecipes.set(compatible, 3);
    slots[0] = slot;
    craft->craftSlots.set(slots, 1);
    sword->craftSettings = craft;

    // No item called "hilt_gold" is loaded. The library still loads, because the result keeps its
    // id as text and this test reads it back as such.
    auto* hilt = recipe("recipe_hilt", {{"gem", 2}, {"iron", 3}}, "hilt_gold");
    auto* events = m_builder.createArray<pliCraftEvent>(2);
    EXPECT_TRUE(events[0].name.assign("crafted_hilt"));
    EXPECT_TRUE(events[1].name.assign("crafted_any"));
    hilt->craftEvents.set(events, 2);
    ASSERT_TRUE(loadItems({sword, hilt, recipe("recipe_nothing", {}, nullptr), item("gem"), item("iron")}));

    const pliItemDesc* found = pliItemLibrary::findItem("recipe_hilt");
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->isKindOf(pliCraftRecipeItem::getStaticMetadata()));
    const pliCraftRecipeItem* loaded = pliCraftRecipeItem::fromItem(found);
    // Casting the found item and looking the recipe up directly must reach the same record. ASSERT
    // stops the test here, since the lines below dereference the pointer.
    ASSERT_EQ(loaded, pliCraftRecipeItem::findRecipe("recipe_hilt"));
    EXPECT_EQ(loaded->itemType.get(), pliELibItemType_RECIPE);
    ASSERT_EQ(loaded->ingredients.getCount(), 2u);
    EXPECT_STREQ(loaded->ingredients[1]->id.get(), "iron");
    EXPECT_EQ(uint32_t(loaded->ingredients[1]->count), 3u);
    EXPECT_TRUE(loaded->ingredients[0]->isKindOf(pliCraftIngredient::getStaticMetadata()));
    ASSERT_FALSE(loaded->result.isNull());
    EXPECT_TRUE(loaded->result->isKindOf(pliCraftResult::getStaticMetadata()));
    EXPECT_STREQ(loaded->result->id.get(), "hilt_gold");
    ASSERT_EQ(loaded->craftEvents.getCount(), 2u);
    EXPECT_STREQ(loaded->craftEvents[1].name.get(), "crafted_any");

    // Plain items are no recipes.
    EXPECT_EQ(pliCraftRecipeItem::findRecipe("gem"), nullptr);
    // An unknown id and a null item both give null, like an item of the wrong kind, so callers
    // need a single null check.
    EXPECT_EQ(pliCraftRecipeItem::findRecipe("missing"), nullptr);
    EXPECT_EQ(pliCraftRecipeItem::fromItem(nullptr), nullptr);

    // Of the slot's compatible recipes only the one naming a recipe fits.
    const pliItemCraftSlot* loadedSlot = pliItemLibrary::findItem("sword")->craftSettings->craftSlots[0];
    ASSERT_EQ(loadedSlot->compatibleRecipes.getCount(), 3u);
    // Each entry stores an id and looks its recipe up by it: "recipe_hilt" gives the record loaded
    // above, "gem" fails on its kind and "missing" on its id.
    EXPECT_EQ(loadedSlot->compatibleRecipes[0]->findRecipe(), loaded);
    EXPECT_EQ(loadedSlot->compatibleRecipes[1]->findRecipe(), nullptr);
    EXPECT_EQ(loadedSlot->compatibleRecipes[2]->findRecipe(), nullptr);

    // A recipe without ingredients has nothing to give back.
    EXPECT_TRUE(pliCraftRecipeItem::findRecipe("recipe_nothing")->ingredients.isEmpty());
}

TEST_F(CraftRecipeTest, RecycledIngredientCountsAreScaledAndTruncated)
{
    auto* result = m_builder.create<pliItemCraftRecyclingResultsFromRecipe>();
    struct Case
    {
        float multiplier;
        uint32_t count;
        uint32_t expected;
    };
    // The product loses its fraction instead of being rounded: 0.5 x 3 = 1.5 gives 1, and 2.5 x 3
    // = 7.5 gives 7. A negative product such as -1 x 4 gives 0 and does not wrap to a huge
    // unsigned count.
    const Case cases[] = {{1.0f, 3, 3}, {0.5f, 3, 1}, {0.5f, 1, 0}, {2.5f, 3, 7}, {0.0f, 5, 0}, {-1.0f, 4, 0}};
    for (const Case& c : cases)
    {
        // One record serves all cases, so the count has to follow the multiplier's current value.
        result->countMultiplier = c.multiplier;
        EXPECT_EQ(result->getRecycledCount(c.count), c.expected) << c.multiplier << " x " << c.count;
    }
}
} // namespace
