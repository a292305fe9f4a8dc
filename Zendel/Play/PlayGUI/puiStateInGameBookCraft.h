#pragma once
// puiStateInGameBookCraft: the craft page of the book (id 57), opened by
// the book's inventory page for one item of the party inventory. The player
// picks one of the item's craft slots, then a recipe for it: the recipe's
// ingredients are taken from the party inventory and its result is either
// fitted onto the item (an upgrade slot: the item becomes the item with
// that component) or added to the inventory. A fitted component can be
// recycled, or replaced (recycled, then the new one made).
//
// While the page is open the book's character preview wears the item (the
// recipe's result tried on while a recipe of an upgrade slot is focused);
// closing gives the first party character back what was worn before unless
// it wore the item already. Every craft and recycle is confirmed in a box.

#include "Game/GameGUI/guiControlItem.h"
#include "Play/PlayGUI/puiItemDescription.h"
#include "Play/PlayGUI/puiSessionEquipment.h"
#include "Play/PlayGUI/puiStateInGameBookPage.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"

namespace ZendelGame
{
class puiStateInGameBookCraftSlots;
class puiStateInGameBookCraftRecipes;
class puiStateInGameBookCraftIngredients;
class puiStateInventoryEquipInfos;

class puiStateInGameBookCraft : public puiStateInGameBookPage
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 57;
    static constexpr int32_t kStatsId = 61;
    static constexpr const char* kSceneFile = "gui_ingame_book_craft.gui";
    // Controls.
    static constexpr int32_t kBack = 0;
    static constexpr int32_t kRecycle = 1;
    static constexpr int32_t kSelect = 2;
    // Messages.
    static constexpr int32_t kSlotFocused = 60;
    static constexpr int32_t kSlotValidated = 61;
    static constexpr int32_t kRecycleCommand = 62;
    static constexpr int32_t kBackToSlots = 63;
    static constexpr int32_t kRecipeFocused = 64;
    static constexpr int32_t kMake = 65;
    static constexpr int32_t kBackCommand = 66;
    // Page modes.
    static constexpr int32_t kSlotsMode = 0;
    static constexpr int32_t kRecipesMode = 1;
    static constexpr int32_t kJustOpened = 2;
    // Confirmed actions.
    static constexpr int32_t kNoAction = 0;
    static constexpr int32_t kCraftAction = 1;
    static constexpr int32_t kRecycleAction = 2;
    static constexpr int32_t kReplaceAction = 3;

    puiStateInGameBookCraft();
    ~puiStateInGameBookCraft() override;

    void load() override;
    void onMessage(const guiMessage& message) override;
    void onControlActivated(int32_t id) override;
    void startOpen() override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void onInput(const gcoFrameData* frame) override;
    void resetScreen() override;

    // The item worked on, set before the page opens.
    void setItem(const pgmInventoryEntry& entry);
    const pgmItemKey& getItem() const { return m_item; }
    int32_t getMode() const { return m_mode; }
    int32_t getSelectedSlot() const { return m_selectedSlot; }
    const pgmItemKey& getSelectedRecipe() const { return m_selectedRecipe; }
    int32_t getConfirmBoxId() const { return m_confirmBoxId; }
    int32_t getPendingAction() const { return m_pendingAction; }
    puiStateInGameBookCraftSlots* getSlotList() const { return m_slotList; }
    puiStateInGameBookCraftRecipes* getRecipeList() const { return m_recipeList; }

private:
    void setMode(int32_t mode);
    void refreshRecycleLabel();
    bool hasFittedComponent() const;
    // The equipment slot of the item's base part, -1 when it is no equipment.
    int32_t itemSlot() const;
    pgmInventoryEntry wornEntry() const;
    void refreshItemDescription();
    void describe(const pgmInventoryEntry& entry, puiItemDescription& out) const;
    // The entry with its component of the selected slot replaced by the
    // recipe's result.
    void applyRecipe(pgmInventoryEntry& entry) const;
    void onSlotFocused(int32_t type);
    void backToSlots();
    void onRecipeFocused(const char* id);
    void make();
    void askCraft();
    void askRecycleOrReplace(const pgmInventoryEntry& entry, const pgmItemKey* recipe);
    void onAnswer(int32_t answer, int32_t boxId);
    void craft();
    // False when nothing was recycled.
    bool recycleFitted();
    void dressPreview(const pgmInventoryEntry* equipment) const;
    void clearSelectedRecipe();

    puiStateInGameBookCraftSlots* m_slotList = nullptr;
    puiStateInGameBookCraftRecipes* m_recipeList = nullptr;
    puiStateInGameBookCraftIngredients* m_ingredientPanel = nullptr;
    puiStateInventoryEquipInfos* m_statsPanel = nullptr;
    guiControlItem m_rightPanel;
    int32_t m_mode = kJustOpened;
    pgmItemKey m_item;
    bool m_itemEquipped = false;
    pgmItemKey m_previousItem;
    int32_t m_selectedSlot = 0;
    pgmItemKey m_selectedRecipe;
    int32_t m_confirmBoxId = 0;
    int32_t m_pendingAction = kNoAction;
    pgmInventoryEntry m_equipment[puiEquipmentSlotCount];
    guiControlItem m_recycleLabel;
    puiItemDescription m_itemDescription;
    // What the chosen recipe makes, kept so that the next recipe reuses its room.
    puiItemDescription m_madeDescription;
};
} // namespace ZendelGame
