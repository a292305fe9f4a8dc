#pragma once
// puiControlInfoPanelWithList: a page of the controls menu that lists, for
// one kind of device (1 keyboard, 2 mouse), the game actions of a fixed
// table with the keys bound to them now, in eight line slots that scroll
// over the list. Actions without a key for the device are left out.

#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGUI/puiControlInfoItem.h"
#include "Play/PlayGUI/puiControlInfoItemSlot.h"
#include "Play/PlayGUI/puiControlInfoPanel.h"
#include "Play/PlayGUI/puiListScrollController.h"

namespace ZendelGame
{
class puiControlInfoPanelWithList : public puiControlInfoPanel
{
public:
    static constexpr int32_t kLineSlotCount = 8;
    static constexpr int32_t kScrollUp = 0x3000;
    static constexpr int32_t kScrollDown = 0x4000;
    static constexpr int32_t kKeyboard = 1;
    static constexpr int32_t kMouse = 2;
    // The x the action names are right-aligned on.
    static constexpr float kNameRightEdge = 465.0f;

    struct Action
    {
        const char* nameKey;
        const char* commandName;
    };

    using puiControlInfoPanel::puiControlInfoPanel;

    void bind(guiState* state, Zendel::zdiGuiHandle control) override;
    void refresh() override;
    void scroll(int32_t command) override;

    // The lines of the actions bound for the device kind, in table order.
    void fill(int32_t deviceKind, const Action* actions, int32_t actionCount);

    const CommonCore::zdVector<puiControlInfoItem>& getLines() const { return m_lines; }
    const puiControlInfoItemSlot& getLineSlot(int32_t index) const { return m_lineSlots[index]; }
    puiListScrollController& getScroller() { return m_scroller; }
    float getNameColumnWidth() const { return m_nameColumnWidth; }
    const guiControlItem& getScrollUpButton() const { return m_scrollUpButton; }
    const guiControlItem& getScrollDownButton() const { return m_scrollDownButton; }

private:
    puiControlInfoItem m_emptyItem;
    puiListScrollController m_scroller;
    puiControlInfoItemSlot m_lineSlots[kLineSlotCount];
    CommonCore::zdVector<puiControlInfoItem> m_lines;
    int32_t m_deviceKind = kKeyboard;
    guiControlItem m_scrollUpButton;
    guiControlItem m_scrollDownButton;
    float m_nameColumnWidth = 0.0f;
};
} // namespace ZendelGame
