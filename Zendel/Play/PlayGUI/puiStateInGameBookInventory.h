#pragma once
// puiStateInGameBookInventory: the book's inventory list (id 53), the
// party's shared inventory shown for the party character chosen in the
// book. The player equips items on that character, opens the craft page for
// an item and recycles items.
//
// Equipping works on a draft of the character's 27 slots: the preview
// character wears the draft (and tries on the focused item), each equip
// applies the draft to the party character, whose models load in the
// background behind a waiting box that shows only when the load is slow.
// The list also keeps the new-item marks: per row, per category tab, and
// the inventory's new-items flags the book shows on its own tab.

#include "Play/PlayGUI/puiSessionEquipment.h"
#include "Play/PlayGUI/puiStateInventory.h"

namespace ZendelGame
{
class puiStateInGameBookInventory : public puiStateInventory
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 53;
    static constexpr int32_t kSlotsId = 54;
    static constexpr int32_t kCraft = 12;
    static constexpr int32_t kFirstCraftable = 13;
    static constexpr int32_t kFirstRecyclable = 21;
    // Message to the inventory page: open the craft page for a record.
    static constexpr int32_t kOpenCraft = 59;

    puiStateInGameBookInventory();

    void load() override;
    void onControlActivated(int32_t id) override;
    void startOpen() override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void onInput(const gcoFrameData* frame) override;

    const char* getRowAnimation() const override { return "Book"; }
    void appendItem(const pgmInventoryEntry& entry) override;
    void prependItem(const pgmInventoryEntry& entry) override;
    void getEquippedEntry(pgmInventoryEntry& out, int32_t characterIndex, int32_t slot) const override;
    void onEquippedItemRecycled() override;
    bool rebuildList() override;
    void fillRows() override;
    void onFocusedItemChanged() override;
    void onCategoryChanged() override;

    void equipRequest(int32_t row);
    void equipItem(const pgmInventoryEntry& entry);
    void craftRequest(int32_t row);
    void commitEquipment(bool showBox);
    bool checkEquipmentLoaded(bool closeBox);
    void refreshNewMarks();
    void recomputeCategoryNewMarks();
    void highlightTabs();

    const pgmInventoryEntry& getDraft(int32_t slot) const { return m_equipmentDraft[slot]; }
    int32_t getEquipLoadState() const { return m_equipLoadState; }
    bool getCategoryNewMark(int32_t category) const { return m_categoryNewMarks[category]; }

private:
    void makeRecord(const pgmInventoryEntry& entry, puiSInventoryItem& out) const;
    void showPrompts();

    pgmInventoryEntry m_equipmentDraft[puiEquipmentSlotCount];
    int32_t m_equipLoadState = 2;
    int32_t m_loadingBoxId = 0;
    bool m_categoryNewMarks[4] = {};
};
} // namespace ZendelGame
