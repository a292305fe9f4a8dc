#pragma once
// puiStateInGameBookCraftList: what the craft page's two lists (its item's
// craft slots and the recipes for one slot) share: a scrolling window of
// rows in a group of the craft page's scene, whose focus changes the page
// hears of (a message with the focused entry) and whose rows, when
// activated, validate the entry (another message). A press on a row that is
// not focused only focuses it; the wheel scrolls.

#include "Play/PlayGUI/puiListScrollController.h"
#include "Play/PlayGUI/puiStateInGameBookPage.h"

namespace ZendelGame
{
class puiStateInGameBookCraftList : public puiStateInGameBookPage
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kCraftPage = 57;

    // Row ids are 0 to rowIds - 1; the arrows take the two ids after them.
    puiStateInGameBookCraftList(const char* name, int32_t id, int32_t rowIds, int32_t validateKind);

    void onControlEvent(Zendel::zdiGuiHandle control, const Zendel::zdiGuiControlEvent* event, int32_t extra) override;
    void onControlActivated(int32_t id) override;
    void onInput(const gcoFrameData* frame) override;

    int32_t getFocusedEntry() const { return m_scroller.getScrollOffset() + m_scroller.getFocusIndex(); }

protected:
    virtual void fillRows() = 0;
    // Tells the craft page which entry has the focus.
    virtual void postFocused() = 0;
    // The control of that name in the group of a row (its parent).
    Zendel::zdiGuiHandle findBeside(Zendel::zdiGuiHandle row, const char* name) const;

    puiListScrollController m_scroller;
    int32_t m_rowIds;
    int32_t m_validateKind;
};
} // namespace ZendelGame
