// The book's inventory page in a new game of the sample data, driven by the
// player's keys: the category pages and the order of the items page, the
// craft page that makes the golden hilt on the hero's sword only from
// ingredients held (taken once, the hilt given once), equipping the mail
// armour (the hero's equipment and attributes change, the panel compared it
// with the leather first), and recycling.
#include "PlayGUI/FightGuiFixture.h"
#include "PlayGUI/InGameFixture.h"

#include "Play/PlayGUI/puiStateInGameBookCraft.h"
#include "Play/PlayGUI/puiStateInGameBookInventory.h"
#include "Play/PlayGUI/puiStateInGameBookInventoryMain.h"
#include "Play/PlayGUI/puiStateInGameBookMenus.h"
#include "Play/PlayGUI/puiStateInventorySlots.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Items/pgmEquipmentItem.h"
#include "Play/PlayGame/Items/pgmGCoEquipment.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterAttribute.h"
#include "Play/PlayLibrary/Items/pliItemDesc.h"

#include <map>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
constexpr int32_t kInvOpenBookInventory = 69;
constexpr int32_t kInvMenuValidate = 52;
constexpr int32_t kInvMenuCancel = 53;
constexpr int32_t kInvFocusDown = 55;
constexpr int32_t kInvNextCategory = 65;
constexpr int32_t kInvInventoryEquip = 116;
constexpr int32_t kInvInventoryCraft = 117;
constexpr int32_t kInvInventoryRecycle = 118;
constexpr int32_t kInvBodySlot = 3;
constexpr int32_t kInvMainWeaponSlot = 8;

class BookInventoryTest : public ZendelTest::FightGuiTest
{
protected:
    void SetUp() override
    {
        FightGuiTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(enterExploration());
        book = static_cast<puiStateInGameBookMenus*>(screen(puiStateInGameBookMenus::kId));
        page = gcoInstanceAs<puiStateInGameBookInventoryMain>(screen(puiStateInGameBookInventoryMain::kId));
        ASSERT_NE(page, nullptr);
        list = page->getInventoryPage();
        craft = page->getCraftPage();
        inventory = gameState->getInventory();
        ASSERT_NE(inventory, nullptr);
    }
    void give(const char* id, int32_t count)
    {
        ASSERT_TRUE(inventory->addItem(pgmInventoryEntry(pgmItemKey(id), count, true), 0)) << id;
    }
    int32_t held(const char* id) const { return inventory->getItemCount(pgmItemKey(id)); }
    void awaitMain(const guiState* state)
    {
        for (int i = 0; i < kOpenFrames && !state->isMain(); ++i)
            play(1);
        ASSERT_TRUE(state->isMain()) << state->getName();
        play(1);
    }
    void openBook()
    {
        play(1, kInvOpenBookInventory);
        ASSERT_NO_FATAL_FAILURE(awaitMain(list));
        // The first open frames wait for the hero's equipment.
        for (int i = 0; i < kOpenFrames && list->getEquipLoadState() != 0; ++i)
            play(1);
    }
    std::string worn(int32_t slot) const
    {
        const pgmEquipmentItem* item = hero->getEquipment() ? hero->getEquipment()->getItem(slot) : nullptr;
        CommonCore::zdString text;
        if (item)
            item->getItemKey().id.buildText(text);
        return text.c_str() ? text.c_str() : "";
    }
    // Answers the box shown with a key and plays until it has gone.
    void answer(int32_t key)
    {
        press(key);
        awaitMessageBox(false);
    }
    std::string rowText(int32_t row)
    {
        const Zendel::zdiGuiHandle name =
            host.gui().findControl("but_object_name", host.gui().getContentControl(list->getRow(row).getHandle()));
        return ZendelTest::narrowText(host.gui().getText(name));
    }

    puiStateInGameBookMenus* book = nullptr;
    puiStateInGameBookInventoryMain* page = nullptr;
    puiStateInGameBookInventory* list = nullptr;
    puiStateInGameBookCraft* craft = nullptr;
    pgmGCoInventory* inventory = nullptr;
};

TEST_F(BookInventoryTest, EachCategoryPageListsItsItemsAndTheItemsPageIsSorted)
{
    give("kit_whetstone", 1);
    give("potion_life", 3);
    give("bomb_smoke", 2);
    give("iron_ingot", 2);
    give("leather_strip", 1);
    give("mace_iron", 1);
    give("armour_mail", 1);
    give("orc_tusk", 4);
    ASSERT_NO_FATAL_FAILURE(openBook());
    EXPECT_EQ(book->getShownPage(), page);
    EXPECT_EQ(page->getShownPage(), list);
    // The list's own scene file is drawn while it is open.
    EXPECT_NE(host.gui().findShown("scn_inventory"), 0u);

    // The tusk is on no page; the items page puts what can be crafted or
    // recycled first and what cannot be sold last.
    const std::vector<std::vector<std::string>> pages = {
        {"sword_r###", "mace_iron###"},
        {"armour_body###", "armour_mail###"},
        {"kit_whetstone###", "potion_life###", "bomb_smoke###"},
        {"iron_ingot###", "leather_strip###"},
    };
    for (int32_t category = 0; category < 4; ++category)
    {
        ASSERT_EQ(list->getCurrentCategory(), category);
        EXPECT_EQ(listedIds(list), pages[category]) << category;
        if (category < 3)
            press(kInvNextCategory);
    }
    // Counts: an ingredient shows even one; the items page shows its stacks.
    EXPECT_NE(rowText(1).find("(2)"), std::string::npos) << rowText(1);
    EXPECT_NE(rowText(2).find("(1)"), std::string::npos) << rowText(2);
}

TEST_F(BookInventoryTest, CraftingTakesTheIngredientsOnceAndFitsTheHiltOnceAndOnlyWithThemHeld)
{
    give("recipe_hilt_gold", 1);
    ASSERT_EQ(worn(kInvMainWeaponSlot), "sword_r###");
    ASSERT_EQ(held("sword_r"), 1);
    ASSERT_NO_FATAL_FAILURE(openBook());
    ASSERT_EQ(listedIds(list).front(), "sword_r###");

    // The sword is focused (the worn one): its craft page opens on its slots.
    play(1, kInvInventoryCraft);
    ASSERT_NO_FATAL_FAILURE(awaitMain(craft));
    EXPECT_EQ(page->getShownPage(), craft);
    EXPECT_NE(host.gui().findShown("scn_book_craft_body"), 0u);
    EXPECT_EQ(craft->getSelectedSlot(), 3); // HILT
    press(kInvMenuValidate);
    ASSERT_EQ(craft->getMode(), puiStateInGameBookCraft::kRecipesMode);
    ASSERT_TRUE(craft->getSelectedRecipe().isResolved());

    // Without the ingredients: a box, and nothing changes.
    const std::map<std::string, int32_t> before = inventoryLines(inventory);
    press(kInvMenuValidate);
    awaitMessageBox(true);
    ASSERT_TRUE(messageBoxOpen());
    answer(kInvMenuValidate);
    EXPECT_FALSE(messageBoxOpen());
    EXPECT_EQ(inventoryLines(inventory), before);

    // With them: asked, then made once.
    give("iron_ingot", 3);
    give("leather_strip", 1);
    press(kInvMenuValidate);
    awaitMessageBox(true);
    ASSERT_TRUE(messageBoxOpen());
    answer(kInvMenuValidate);
    EXPECT_FALSE(messageBoxOpen());
    EXPECT_EQ(held("iron_ingot"), 1);
    EXPECT_EQ(held("leather_strip"), 0);
    EXPECT_EQ(held("sword_r"), 0);
    EXPECT_EQ(inventory->getItemCount(pgmItemKey("sword_r#hilt_gold")), 1);
    EXPECT_EQ(craft->getMode(), puiStateInGameBookCraft::kSlotsMode);

    // Validating again finds the slot filled: a replacement is asked, and
    // cancelling it changes nothing more.
    const std::map<std::string, int32_t> made = inventoryLines(inventory);
    press(kInvMenuValidate);
    press(kInvMenuValidate);
    awaitMessageBox(true);
    ASSERT_TRUE(messageBoxOpen());
    answer(kInvMenuCancel);
    EXPECT_FALSE(messageBoxOpen());
    EXPECT_EQ(inventoryLines(inventory), made);

    // Back to the list, then out of the book: the hero wears the upgraded sword.
    press(kInvMenuCancel);
    EXPECT_EQ(craft->getMode(), puiStateInGameBookCraft::kSlotsMode);
    press(kInvMenuCancel);
    ASSERT_NO_FATAL_FAILURE(awaitMain(list));
    EXPECT_FALSE(craft->isOpen());
    EXPECT_TRUE(book->isMain());
    play(1, kInvMenuCancel);
    for (int i = 0; i < kOpenFrames && book->isOpen(); ++i)
        play(1);
    EXPECT_FALSE(book->isOpen());
    // Closed, neither page is drawn any more.
    EXPECT_EQ(host.gui().findShown("scn_book_craft_body"), 0u);
    EXPECT_EQ(host.gui().findShown("scn_inventory"), 0u);
    EXPECT_EQ(worn(kInvMainWeaponSlot), "sword_r#hilt_gold##");
    EXPECT_EQ(inventoryLines(inventory), made);
}

// A sword that left the inventory while its craft page was up takes no
// hilt, and the ingredients stay.
TEST_F(BookInventoryTest, AnUpgradeOfAnItemNoLongerHeldTakesNoIngredients)
{
    give("recipe_hilt_gold", 1);
    give("iron_ingot", 2);
    give("leather_strip", 1);
    ASSERT_NO_FATAL_FAILURE(openBook());
    play(1, kInvInventoryCraft);
    ASSERT_NO_FATAL_FAILURE(awaitMain(craft));
    press(kInvMenuValidate);
    ASSERT_EQ(craft->getMode(), puiStateInGameBookCraft::kRecipesMode);
    inventory->removeItem(pgmInventoryEntry(pgmItemKey("sword_r"), 1, false), 0);
    const std::map<std::string, int32_t> before = inventoryLines(inventory);
    press(kInvMenuValidate);
    awaitMessageBox(true);
    ASSERT_TRUE(messageBoxOpen());
    answer(kInvMenuValidate);
    EXPECT_EQ(inventoryLines(inventory), before);
    EXPECT_EQ(held("iron_ingot"), 2);
}

TEST_F(BookInventoryTest, EquippingTheMailChangesTheHerosArmourAndAttributesAfterComparingIt)
{
    give("armour_mail", 1);
    pgmCharacterState* state = hero->getCharacterState();
    ASSERT_NE(state, nullptr);
    const float endurance = state->getAttribute(pliLibECharacterAttribute_ENDURANCE);
    ASSERT_EQ(worn(kInvBodySlot), "armour_body###");
    ASSERT_NO_FATAL_FAILURE(openBook());
    press(kInvNextCategory);
    ASSERT_EQ(listedIds(list), (std::vector<std::string>{"armour_body###", "armour_mail###"}));
    // The worn leather is focused and marked; the mail is one row down.
    EXPECT_EQ(rowText(1).rfind("@ICONE(img_inv_selected_arrow)", 0), 0u) << rowText(1);
    press(kInvFocusDown);
    ASSERT_EQ(list->getFocusedItem(), list->getItemAt(1));

    // The panel compares the mail with the leather: its endurance is a bonus.
    const Zendel::zdiGuiHandle selected = host.gui().findControlDeep("scn_desc_selected", list->getScene());
    const Zendel::zdiGuiHandle row0 = host.gui().findControl("ctrl_inventory_choice_attributes0", selected);
    EXPECT_TRUE(host.gui().isVisible(selected));
    EXPECT_EQ(host.gui().visual(host.gui().findControl("lab_value_text", row0)),
              "XuiLabel_normal_right_top_bonus_enable");
    EXPECT_EQ(worn(kInvBodySlot), "armour_body###");

    press(kInvInventoryEquip);
    for (int i = 0; i < kOpenFrames && list->getEquipLoadState() != 0; ++i)
        play(1);
    play(2);
    EXPECT_EQ(worn(kInvBodySlot), "armour_mail###");
    EXPECT_FLOAT_EQ(state->getAttribute(pliLibECharacterAttribute_ENDURANCE), endurance + 5.0f);
    // Equipping it again is refused with a box.
    press(kInvInventoryEquip);
    awaitMessageBox(true);
    EXPECT_TRUE(messageBoxOpen());
}

TEST_F(BookInventoryTest, RecyclingTurnsOneKitIntoItsYieldAfterTheConfirmation)
{
    give("kit_whetstone", 2);
    ASSERT_NO_FATAL_FAILURE(openBook());
    press(kInvNextCategory);
    press(kInvNextCategory);
    ASSERT_EQ(listedIds(list).front(), "kit_whetstone###");
    const int32_t ingots = held("iron_ingot");

    // Cancelled, nothing changes; confirmed, one kit goes and its yield
    // (one ingot, always) comes, then the results box.
    press(kInvInventoryRecycle);
    awaitMessageBox(true);
    ASSERT_TRUE(messageBoxOpen());
    answer(kInvMenuCancel);
    EXPECT_FALSE(messageBoxOpen());
    EXPECT_EQ(held("kit_whetstone"), 2);
    press(kInvInventoryRecycle);
    awaitMessageBox(true);
    ASSERT_TRUE(messageBoxOpen());
    press(kInvMenuValidate);
    play(3);
    EXPECT_TRUE(messageBoxOpen());
    EXPECT_EQ(held("kit_whetstone"), 1);
    EXPECT_EQ(held("iron_ingot"), ingots + 1);
    answer(kInvMenuValidate);
    EXPECT_FALSE(messageBoxOpen());
    EXPECT_EQ(held("kit_whetstone"), 1);

    // A kit that leaves the inventory while its box is up (sold, used) is
    // not recycled out of nothing: the confirmation gives no yield.
    press(kInvInventoryRecycle);
    awaitMessageBox(true);
    ASSERT_TRUE(messageBoxOpen());
    inventory->removeItem(pgmInventoryEntry(pgmItemKey("kit_whetstone"), 1, false), 0);
    answer(kInvMenuValidate);
    EXPECT_FALSE(messageBoxOpen());
    EXPECT_EQ(held("kit_whetstone"), 0);
    EXPECT_EQ(held("iron_ingot"), ingots + 1);
}
} // namespace
