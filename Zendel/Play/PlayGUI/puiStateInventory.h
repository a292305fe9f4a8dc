#pragma once
// puiStateInventory: the list screen of one actor's inventory, the base of
// the book's inventory page and the trade list. The items are cut into four
// category pages (a tab bar, puiStateInventorySlots) and shown seven rows at
// a time over a scrolling window (rows 1 to 5 take the focus; rows 0 and 6
// show the items just above and below). The focused item is described in a
// pane and on two item panels: the focused item ("ItemSelected") compared
// with the one the character wears in its slot ("ItemEquipped").
//
// The list changes the game only when it recycles an item; equipping,
// buying and selling are the derived screens'. The derived screens build the
// row records and name the rows' animation.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameGUI/guiControlItem.h"
#include "Play/PlayGUI/puiItemDescription.h"
#include "Play/PlayGUI/puiListScrollController.h"
#include "Play/PlayGUI/puiSInventoryItem.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class pgmGAcCharacter;
class pgmGCoInventory;
class puiStateInventoryEquipInfos;
class puiStateInventorySlots;

class puiStateInventory : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kRowCount = 7;
    // Room taken when the screen loads: items listed, characters of a name
    // or key.
    static constexpr int32_t kItemRoom = 64;
    static constexpr uint32_t kNameRoom = 64;
    static constexpr int32_t kFocusableRows = 5;
    static constexpr int32_t kNoCharacter = 0x7fffffff;
    static constexpr int32_t kEquippedInfoId = 55;
    static constexpr int32_t kSelectedInfoId = 56;
    static constexpr const char* kSceneFile = "gui_ingame_inventory.gui";
    // Controls it registers.
    static constexpr int32_t kScrollUp = 7;
    static constexpr int32_t kScrollDown = 8;
    static constexpr int32_t kActivate = 9;
    static constexpr int32_t kLeave = 10;
    static constexpr int32_t kRecycle = 11;
    // Messages: a party character may (may not) see the list.
    static constexpr int32_t kAllowCharacter = 56;
    static constexpr int32_t kForbidCharacter = 57;

    puiStateInventory(const char* name, int32_t id, const char* slotsName, int32_t slotsId);
    ~puiStateInventory() override;

    void load() override;
    void onMessage(const guiMessage& message) override;
    void onMessageWhileClosed(const guiMessage& message) override;
    void onControlEvent(Zendel::zdiGuiHandle control, const Zendel::zdiGuiControlEvent* event, int32_t extra) override;
    void onControlActivated(int32_t id) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void onOpened() override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void onInput(const gcoFrameData* frame) override;
    void resetScreen() override;

    // --- what the derived screens decide
    virtual void onFocusedItemChanged();
    virtual void onCategoryChanged() {}
    virtual bool isRowEnabled(const puiSInventoryItem&) const { return true; }
    // What the character at that index wears in the slot (the empty entry
    // for none).
    virtual void getEquippedEntry(pgmInventoryEntry& out, int32_t characterIndex, int32_t slot) const;
    virtual void onEquippedItemRecycled() {}
    // True when the list holds something.
    virtual bool rebuildList();
    virtual void fillRows();
    virtual bool showsCount(const puiSInventoryItem& item, int32_t category) const;
    virtual bool acceptsItem(const pgmInventoryEntry& entry) const;
    virtual void appendItem(const pgmInventoryEntry& entry) = 0;
    virtual void prependItem(const pgmInventoryEntry& entry) = 0;
    virtual bool canRecycle(int32_t index) const;
    virtual const char* getRowAnimation() const = 0;

    void setOwnerName(const char* name) { m_ownerName.assignKeepingRoom(name); }
    void setOwnerMode(bool on) { m_ownerMode = on; }
    // Refreshes at once while the list is shown.
    void setCharacterIndex(int32_t index);
    int32_t getCharacterIndex() const { return m_characterIndex; }
    // The inventory listed, or null.
    pgmGCoInventory* findOwnerInventory() const;
    const puiSInventoryItem* getFocusedItem() const;
    const puiSInventoryItem* getItemAt(int32_t index) const { return m_items.at(index); }
    int32_t getItemCount() const { return m_items.getCount(); }
    int32_t getFocusIndex() const { return m_scroll.getFocusIndex(); }
    int32_t getFirstVisible() const { return m_firstVisible; }
    int32_t getScrollOffset() const { return m_scroll.getScrollOffset(); }
    // The equipment slot of the focused item, 0 for none.
    int32_t getFocusedSlot() const;
    // Restore: place the window by the item the character wears.
    void refresh(bool restore);
    void buildEquippedDescription(puiItemDescription& out) const;
    void describeItem(int32_t index);
    void showEquippedInfo();
    void fillRow(int32_t row, int32_t index);
    void setRowVisible(int32_t row, bool visible);
    void selectCategory(int32_t category);
    void clearVisibleNewFlags();
    void requestRecycle(int32_t index);
    void recycleConfirmed();
    bool isSellable(const pliItemDesc* item) const;
    uint32_t getSellPrice(const pliItemDesc* item) const;
    uint32_t getBuyPrice(const pliItemDesc* item) const;
    bool hasNewItems() const;
    void markOwnedByParty();
    void setKeepScroll() { m_keepScroll = true; }
    int32_t getCurrentCategory() const;
    puiStateInventorySlots* getSlotsTabs() const { return m_slotsTabs; }
    const guiControlItem& getRow(int32_t row) const { return m_rowItems[row]; }
    // The party character at that index when it is a player, else null.
    static pgmGAcCharacter* getPartyPlayer(int32_t index);

protected:
    // The row's own control of that name (under the row's content).
    Zendel::zdiGuiHandle findRowControl(int32_t row, const char* name) const;
    bool isListAnimating() const;
    void openRecycleConfirmation(int32_t index);

    guiControlItem m_rowItems[kRowCount];
    CommonCore::zdVector<puiSInventoryItem> m_items;
    CommonCore::zdString m_ownerName;
    // The shown item's description key, kept for its room.
    CommonCore::zdString m_descriptionKey;
    puiListScrollController m_scroll;
    int32_t m_firstVisible = 0;
    bool m_keepScroll = false;
    bool m_ownerMode = false;
    int32_t m_characterIndex = kNoCharacter;
    puiStateInventorySlots* m_slotsTabs = nullptr;
    puiStateInventoryEquipInfos* m_equippedInfo = nullptr;
    puiStateInventoryEquipInfos* m_selectedInfo = nullptr;
    guiControlItem m_emptyLabel;
    uint32_t m_characterMask = 0;
    int32_t m_recycleBoxId = 0;
    int32_t m_recycleIndex = -1;
    puiItemDescription m_paneDescription;
    // The worn item's description, shown alone or compared with the pane's;
    // kept so that describing the next item reuses its room.
    puiItemDescription m_equippedDescription;
};
} // namespace ZendelGame
