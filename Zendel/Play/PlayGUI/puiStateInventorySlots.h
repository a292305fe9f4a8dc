#pragma once
// puiStateInventorySlots: the category tab bar of an inventory list
// (weapons, armours, items, ingredients). It shares the list's scene, moves
// between the tabs with the secondary page commands and tells the list which
// category to show.

#include "Game/GameGUI/guiControlItem.h"
#include "Play/PlayGUI/puiListFocusControllerLRT.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStateInventory;

class puiStateInventorySlots : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kCategoryCount = 4;
    static constexpr int32_t kNoCategory = 4;
    // Buttons that move the tab focus one column right or left.
    static constexpr int32_t kNextTab = 4;
    static constexpr int32_t kPreviousTab = 5;

    puiStateInventorySlots(const char* name, int32_t id, puiStateInventory* inventory);

    void load() override;
    void onControlActivated(int32_t id) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onInput(const gcoFrameData* frame) override;

    // Shows that category on the list (nothing when it is shown already).
    void setCategory(int32_t category);
    void setTabHighlight(bool on, int32_t tab);
    int32_t getCurrentCategory() const { return m_currentCategory; }
    const guiControlItem& getTab(int32_t index) const { return m_tabs[index]; }

private:
    puiStateInventory* m_inventory;
    guiControlItem m_tabs[kCategoryCount];
    puiListFocusControllerLRT m_tabFocus;
    int32_t m_currentCategory = kNoCategory;
};
} // namespace ZendelGame
