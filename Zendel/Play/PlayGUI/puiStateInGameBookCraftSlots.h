#pragma once
// puiStateInGameBookCraftSlots: the craft page's list of its item's craft
// slots (one row per slot type the controlled character may see), each
// with the component fitted in it. Focusing a slot tells the page (kind 60
// with the slot type); activating it moves the page on to the recipes
// (kind 61).

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameGUI/guiControlItem.h"
#include "Play/PlayGUI/puiStateInGameBookCraftList.h"

namespace ZendelGame
{
struct pgmItemKey;

// One craft slot of the item: its type, whether it is an upgrade slot, and
// the id of the component fitted in it (empty for none).
struct puiCraftSlotEntry
{
    int32_t type = 0;
    bool isUpgradeSlot = false;
    CommonCore::zdString fittedId;
};

class puiStateInGameBookCraftSlots : public puiStateInGameBookCraftList
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 58;
    static constexpr int32_t kRowCount = 4;
    static constexpr int32_t kEntryRoom = 16;
    // Ids with room for kIdRoom characters made at the load.
    static constexpr int32_t kIdRoomCount = 8;
    static constexpr uint32_t kIdRoom = 64;
    static constexpr int32_t kSlotFocused = 60;
    static constexpr int32_t kSlotValidated = 61;

    puiStateInGameBookCraftSlots();

    void load() override;
    void startOpen() override;
    void onClosed() override;
    void resetScreen() override;

    void refresh(const pgmItemKey& item);
    void setActive(bool on, bool refreshFocus);
    const CommonCore::zdVector<puiCraftSlotEntry>& getEntries() const { return m_entries; }

protected:
    void fillRows() override;
    void postFocused() override;

private:
    // A new entry, its id taken from the spare ids when there is one.
    puiCraftSlotEntry takeSpareEntry();
    // The entries from count on leave the list, their ids kept as spares.
    void dropEntriesFrom(int32_t count);

    guiControlItem m_rows[kRowCount];
    CommonCore::zdVector<puiCraftSlotEntry> m_entries;
    // The ids of the entries dropped, kept for their room.
    CommonCore::zdVector<CommonCore::zdString> m_spareIds;
};
} // namespace ZendelGame
