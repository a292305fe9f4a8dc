#pragma once
// puiStateInGameBookInventoryMain: the book's inventory page (id 52), a page
// without a scene of its own that holds the inventory list and the craft
// page and shows one of them at a time: the list first, the craft page for
// an item the list asks it to craft (kind 59), the list again when the
// craft page is left (kind 66, at the list's scroll position).

#include "Game/GameGUI/guiChildStateQueue.h"
#include "Play/PlayGUI/puiStateInGameBookPage.h"

namespace ZendelGame
{
class puiStateInGameBookInventory;
class puiStateInGameBookCraft;

class puiStateInGameBookInventoryMain : public puiStateInGameBookPage
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 52;
    static constexpr int32_t kBackToList = 66;

    puiStateInGameBookInventoryMain();
    ~puiStateInGameBookInventoryMain() override;

    void load() override;
    void onMessage(const guiMessage& message) override;
    void startOpen() override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void onClosed() override;

    void setCharacterIndex(int32_t index);
    bool hasNewItems() const;
    void updateNewMarks();
    puiStateInGameBookInventory* getInventoryPage() const { return m_inventoryPage; }
    puiStateInGameBookCraft* getCraftPage() const { return m_craftPage; }
    guiState* getShownPage() const { return m_childQueue.current(); }

private:
    guiChildStateQueue m_childQueue;
    puiStateInGameBookInventory* m_inventoryPage = nullptr;
    puiStateInGameBookCraft* m_craftPage = nullptr;
};
} // namespace ZendelGame
