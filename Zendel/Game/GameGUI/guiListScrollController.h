#pragma once
// guiListScrollController: a focus list over a window of a longer list of
// entries. The items are the slot controls; the entry shown in item 0 is
// `offset`; moving past the first or last row scrolls by one row, with up
// and down arrows enabled while the list can scroll that way.

#include "Game/GameGUI/guiListFocusController.h"

namespace ZendelGame
{
class guiListScrollController : public guiListFocusController
{
public:
    using EntrySelectable = bool (*)(int32_t entry, uintptr_t userData);
    using Scrolled = void (*)(uintptr_t userData);

    explicit guiListScrollController(guiState* owner = nullptr) : guiListFocusController(owner) {}

    void update(const gcoFrameData* frame) override;
    bool onControlEvent(Zendel::zdiGuiHandle handle, const Zendel::zdiGuiControlEvent* event, int32_t extra) override;
    bool containsControl(Zendel::zdiGuiHandle handle) const override;
    bool moveUp() override;
    bool moveDown() override;
    // On a scroll list the wrap is the jump between the list's ends.
    void setWrap(bool wrap) override { m_jumpAtEnds = wrap; }
    void setEnabledOnly(bool enabledOnly) override { m_enabledOnly = enabledOnly; }

    void setScrollOffset(int32_t offset);
    int32_t getScrollOffset() const { return m_offset; }
    void setTotal(int32_t total) { m_total = total > 0 ? total : 0; }
    int32_t getTotal() const { return m_total; }
    int32_t getVisibleCount() const { return m_visible; }
    void countVisibleItems();
    void refreshArrows();
    int32_t selectItem(int32_t entry);
    int32_t selectItemAndFocus(int32_t entry, bool selectOnly);
    bool scrollDown(bool keepEntry);
    bool scrollUp(bool keepEntry);

    void setArrows(const guiControlItem& up, const guiControlItem& down);
    void setGridWrap(bool wrap) { m_wrap = wrap; }
    void setScrollBackWhenNothingAbove(bool on) { m_scrollBackWhenNothingAbove = on; }
    void setAnimateScroll(bool on, Zendel::zdiGuiHandle control);
    float getScrollSpeed() const { return m_scrollSpeed; }
    void setEntrySelectable(EntrySelectable test, uintptr_t userData);
    void setOnScrolled(Scrolled callback, uintptr_t userData);

private:
    bool scrollAnimationPlaying() const;
    // Starts the scroll animation of a direction (1 up, 2 down); false when
    // one still plays (the request then only changes the next one's speed).
    bool startScrollAnimation(int32_t direction);
    bool scroll(bool down, bool keepEntry);

    guiControlItem m_upArrow;
    guiControlItem m_downArrow;
    int32_t m_offset = 0;
    int32_t m_total = 0;
    int32_t m_visible = 0;
    bool m_jumpAtEnds = false;
    bool m_scrollBackWhenNothingAbove = false;
    bool m_animateScroll = false;
    int32_t m_lastDirection = 0;
    float m_scrollSpeed = 1.0f;
    Zendel::zdiGuiHandle m_scrollAnimationControl = 0;
    int32_t m_requestedDirection = 0;
    EntrySelectable m_isEntrySelectable = nullptr;
    uintptr_t m_selectableUserData = 0;
    Scrolled m_onScrolled = nullptr;
    uintptr_t m_scrolledUserData = 0;
};
} // namespace ZendelGame
