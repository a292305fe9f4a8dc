#pragma once
// puiStateInGameTradeInventory: the trade screen's list (id 41, tab bar 42).
// In buy mode it lists the trader's inventory at buy prices, in sell mode
// the party's inventory at sell prices. Activating a row asks for a
// confirmation; the answer performs one purchase or sale of one unit.
//
// A trade moves an item and gold between two inventories, so it is done
// only as a whole: a sale gives gold only for a unit that really left the
// party, a purchase gives the item only once its price was really paid and
// the unit really left a limited stock. What cannot be completed changes
// nothing.

#include "Play/PlayGUI/puiStateInventory.h"

namespace ZendelGame
{
class puiStateInGameTradeInventory : public puiStateInventory
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 41;
    static constexpr int32_t kSlotsId = 42;
    static constexpr int32_t kBuyMode = 0;
    static constexpr int32_t kSellMode = 1;

    puiStateInGameTradeInventory();

    void load() override;
    void onMessage(const guiMessage& message) override;
    void onControlActivated(int32_t id) override;
    void resetScreen() override;

    const char* getRowAnimation() const override { return "Trade"; }
    // Every row shows its count; the trader's add that they are available.
    bool showsCount(const puiSInventoryItem&, int32_t) const override { return true; }
    bool canRecycle(int32_t index) const override;
    void appendItem(const pgmInventoryEntry& entry) override;
    void prependItem(const pgmInventoryEntry& entry) override;
    void onFocusedItemChanged() override;
    void onCategoryChanged() override;

    void setTraderName(const char* name) { m_traderName.assignKeepingRoom(name); }
    const char* getTraderName() const { return m_traderName.c_str() ? m_traderName.c_str() : ""; }
    void setMode(int32_t mode) { m_mode = mode; }
    int32_t getMode() const { return m_mode; }
    int32_t getConfirmBoxId() const { return m_confirmBoxId; }
    bool hasPendingItem() const { return m_hasPending; }

    void refreshPrompts();
    // The inventory of the trader named, or null.
    pgmGCoInventory* findTraderInventory() const;
    // One unit of the record from the trader to the party for its price;
    // false when nothing changed.
    bool buy(const puiSInventoryItem& record);
    // One unit of the record from the party to the trader for its price;
    // false when nothing changed.
    bool sell(const puiSInventoryItem& record);
    void buildTradeRecord(const pgmInventoryEntry& entry, puiSInventoryItem& out) const;

private:
    void askConfirmation(const puiSInventoryItem& record);

    CommonCore::zdString m_traderName;
    int32_t m_mode = kBuyMode;
    // A copy of the record waiting for its confirmation: the list is rebuilt
    // while the box is up, so no pointer into it would stay valid.
    puiSInventoryItem m_pendingItem;
    bool m_hasPending = false;
    int32_t m_confirmBoxId = 0;
};
} // namespace ZendelGame
