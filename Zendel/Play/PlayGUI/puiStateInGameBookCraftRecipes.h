#pragma once
// puiStateInGameBookCraftRecipes: the craft page's list of the recipes the
// party holds that fit one craft slot of the item (those the controlled
// character may see), the one already fitted marked. A row is enabled when
// the party holds every ingredient, but a disabled row still takes the
// focus. Focusing a recipe tells the page (kind 64 with its id text);
// activating it asks the page to make it (kind 65).

#include "Common/CommonCore/zdVector.h"
#include "Game/GameGUI/guiControlItem.h"
#include "Play/PlayGUI/puiStateInGameBookCraftList.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"

namespace ZendelGame
{
// A recipe of the list and whether its result is the component already
// fitted in the slot.
struct puiCraftRecipeEntry
{
    pgmItemKey recipe;
    bool isFitted = false;
};

class puiStateInGameBookCraftRecipes : public puiStateInGameBookCraftList
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 59;
    static constexpr int32_t kRowCount = 7;
    static constexpr int32_t kEntryRoom = 32;
    static constexpr int32_t kRecipeFocused = 64;
    static constexpr int32_t kMake = 65;

    puiStateInGameBookCraftRecipes();

    void load() override;
    void onMessage(const guiMessage& message) override;
    void startOpen() override;
    void onClosed() override;

    void showRecipes(const pgmItemKey& item, int32_t slotType);
    void setActive(bool on);
    const CommonCore::zdVector<puiCraftRecipeEntry>& getEntries() const { return m_entries; }
    int32_t getShownSlot() const { return m_shownSlot; }

protected:
    void fillRows() override;
    void postFocused() override;

private:
    guiControlItem m_rows[kRowCount];
    CommonCore::zdVector<puiCraftRecipeEntry> m_entries;
    // The recipes a slot takes, gathered again for every slot shown.
    CommonCore::zdVector<pgmItemKey> m_recipeKeys;
    int32_t m_shownSlot = 0;
};
} // namespace ZendelGame
