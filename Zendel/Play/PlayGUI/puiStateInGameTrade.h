#pragma once
// puiStateInGameTrade: the trade screen (id 40), a main screen of the
// in-game root. The player buys from a trader and sells the party's items
// to it for gold ("item_gold" of the party's inventory). A buy tab and a
// sell tab, offered as the trader's definition allows, switch the list
// below (puiStateInGameTradeInventory) between the trader's goods and the
// party's; the player-information panel (id 43) shows the trading
// character, its gold and its preview.
//
// The in-game root names the trader (setTrader) before it opens the screen.
// While open the game is paused as in the book (game type MENU, restored on
// close, the menu pause, the host's menu flag, the "market" mixer state).

#include "Common/CommonCore/zdString.h"
#include "Game/GameGUI/guiControlItem.h"
#include "Play/PlayGUI/puiListFocusControllerLRB.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStateInGameBookPlayerInfo;
class puiStateInGameTradeInventory;

class puiStateInGameTrade : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 40;
    static constexpr const char* kSceneFile = "gui_ingame_trade.gui";
    static constexpr int32_t kNoCharacter = 0x7FFFFFFF;
    // Tabs and controls.
    static constexpr int32_t kBuyTab = 0;
    static constexpr int32_t kSellTab = 1;
    static constexpr int32_t kSwitchPlayer = 4;
    // Messages it handles: the previous and the next tab.
    static constexpr int32_t kPreviousTab = 30;
    static constexpr int32_t kNextTab = 31;
    // What the trader does (its definition's trade settings).
    static constexpr uint32_t kTraderSells = 1u << 0;
    static constexpr uint32_t kTraderBuys = 1u << 1;
    static constexpr uint32_t kTraderUpgrades = 1u << 2;

    puiStateInGameTrade();
    ~puiStateInGameTrade() override;

    void load() override;
    void onMessage(const guiMessage& message) override;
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

    // The trader, by engine-object name: a character of the current world
    // with an inventory. Any other name leaves no tab offered.
    void setTrader(const char* name);
    void hideSwitchPlayer();

    const char* getTraderName() const { return m_traderName.c_str() ? m_traderName.c_str() : ""; }
    uint32_t getTradeFlags() const { return m_tradeFlags; }
    int32_t getCharacterIndex() const { return m_characterIndex; }
    puiStateInGameTradeInventory* getTradeList() const { return m_tradeList; }
    puiStateInGameBookPlayerInfo* getPlayerInfo() const { return m_playerInfo; }
    const guiControlItem& getTab(int32_t index) const { return m_tabButtons[index]; }

private:
    void activateFocusedTab(bool moveRight);

    guiControlItem m_tabButtons[2];
    puiStateInGameBookPlayerInfo* m_playerInfo = nullptr;
    puiStateInGameTradeInventory* m_tradeList = nullptr;
    int32_t m_savedGameType = 0;
    puiListFocusControllerLRB m_tabFocus;
    int32_t m_characterIndex = kNoCharacter;
    CommonCore::zdString m_traderName;
    uint32_t m_tradeFlags = 0;
};
} // namespace ZendelGame
