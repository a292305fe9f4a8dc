/*
 * Shows a long list through a few controls: of m_total entries, control i stands for entry
 * m_offset + i. Moves first try the focus inside this window and scroll by one row when that
 * fails. The offset limits and the arrows depend on m_visible, so the selecting and scrolling
 * methods call countVisibleItems before they work out an offset. Callers learn the offset from the
 * selecting methods' return value, and update reports its own moves through m_onScrolled.
 */
#include "Game/GameGUI/guiListScrollController.h"

#include "Game/GameGUI/guiGuiService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
void guiListScrollController::setArrows(const guiControlItem& up, const guiControlItem& down)
{
    m_upArrow = up;
    m_downArrow = down;
    refreshArrows();
}

void guiListScrollController::setAnimateScroll(bool on, Zendel::zdiGuiHandle control)
{
    m_animateScroll = on;
    m_scrollAnimationControl = control;
}

void guiListScrollController::setEntrySelectable(EntrySelectable test, uintptr_t userData)
{
    m_isEntrySelectable = test;
    m_selectableUserData = userData;
}

void guiListScrollController::setOnScrolled(Scrolled callback, uintptr_t userData)
{
    m_onScrolled = callback;
    m_scrolledUserData = userData;
}

void guiListScrollController::setScrollOffset(int32_t offset)
{
    // With 20 entries and 5 visible the largest offset is 15, so 18 becomes 15 and -2 becomes 0.
    // When the whole list fits, the offset is 0.
    const int32_t most = m_total - m_visible > 0 ? m_total - m_visible : 0;
    m_offset = offset < 0 ? 0 : offset > most ? most : offset;
    refreshArrows();
}

void guiListScrollController::countVisibleItems()
{
    Zendel::zdiGuiService* service = guiGuiService();
    m_visible = 0;
    for (const Entry& entry : m_items)
        if (service && service->isVisible(entry.item.getHandle()))
            ++m_visible;
    refreshArrows();
}

void guiListScrollController::refreshArrows()
{
    const int32_t n = m_items.getCount();
    if (m_upArrow.isValid())
        m_upArrow.setEnabled(n < m_total && m_offset > 0 && m_visible > 0);
    if (m_downArrow.isValid())
        m_downArrow.setEnabled(n < m_total && m_offset < m_total - m_visible);
}

int32_t guiListScrollController::selectItem(int32_t entry)
{
    countVisibleItems();
    if (entry >= 0 && m_visible > 0)
    {
        entry = entry < m_total - 1 ? entry : m_total - 1;
        if (m_visible < m_total)
        {
            // Rounds down to the start of a row, so that columns stay aligned: entry 6 in 4
            // columns gives offset 4.
            if (entry < m_offset)
                m_offset = entry - entry % m_columns;
            // Puts the entry's row last in the window: entry 22 with 4 columns and 12 controls
            // gives 4 + 22 - 2 - 12 = 12, a window of 12 to 23.
            if (entry >= m_offset + m_visible)
                m_offset = m_columns + entry - entry % m_columns - m_items.getCount();
        }
        else
            m_offset = 0;
        if (m_active)
            setFocus(entry - m_offset);
    }
    refreshArrows();
    return m_offset;
}

int32_t guiListScrollController::selectItemAndFocus(int32_t entry, bool selectOnly)
{
    countVisibleItems();
    if (entry >= 0 && m_visible > 0)
    {
        entry = entry < m_total - 1 ? entry : m_total - 1;
        if (m_visible < m_total)
        {
            if (entry < m_offset)
                m_offset = entry - entry % m_columns;
            if (entry >= m_offset + m_visible)
                m_offset = m_columns + entry - entry % m_columns - m_items.getCount();
            // Fewer visible controls than listed ones can make this negative: 10 controls, 5
            // visible, one column and entry 6 give -3.
            if (m_offset < 0)
                m_offset = 0;
        }
        else
            m_offset = 0;
        if (m_active)
        {
            if (selectOnly)
                setFocus(entry - m_offset);
            else
                moveFocusTo(entry - m_offset, false);
        }
    }
    refreshArrows();
    return m_offset;
}

bool guiListScrollController::scrollAnimationPlaying() const
{
    Zendel::zdiGuiService* service = guiGuiService();
    return service && m_scrollAnimationControl && service->isAnimationPlaying(m_scrollAnimationControl);
}

bool guiListScrollController::startScrollAnimation(int32_t direction)
{
    if (scrollAnimationPlaying())
    {
        // A request during the animation is refused but sets the speed of the next one: from 1.0,
        // two more in the same direction give 1.4, and a reversal gives 1.0.
        m_scrollSpeed = m_lastDirection == direction ? m_scrollSpeed + 0.2f : 1.0f;
        return false;
    }
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->playAnimation(m_scrollAnimationControl, direction == 1 ? "ScrollUp" : "ScrollDown", m_scrollSpeed);
    m_lastDirection = direction;
    return true;
}

bool guiListScrollController::scroll(bool down, bool keepEntry)
{
    const int32_t n = m_items.getCount();
    auto canScroll = [&]()
    { return down ? n < m_total && m_offset < m_total - m_visible : m_offset > 0 && m_visible > 0; };
    if (!canScroll())
        return false;
    m_requestedDirection = down ? 2 : 1;
    countVisibleItems();
    // The fresh count may change the answer, so the test is repeated before anything moves.
    if (!canScroll())
        return false;
    if (m_animateScroll && !startScrollAnimation(m_requestedDirection))
        return false;
    m_offset += down ? m_columns : -m_columns;
    playFocusSound();
    if (keepEntry)
    {
        // After a step down the same entry sits one row higher: offset 5 with focus 3 is entry 8,
        // as is offset 6 with focus 2. The scroll has already played its sound, hence the mute.
        // The base moves are named outright because the overrides could scroll again.
        m_mute = true;
        if (down)
            guiListFocusController::moveUp();
        else
            guiListFocusController::moveDown();
        m_mute = false;
    }
    else
        ensureFocus(down);
    clearHighlights();
    refreshArrows();
    return true;
}

bool guiListScrollController::scrollDown(bool keepEntry) { return scroll(true, keepEntry); }

bool guiListScrollController::scrollUp(bool keepEntry) { return scroll(false, keepEntry); }

// With m_wrap set, the base move goes round inside the window, and scrolling comes only when that
// finds nothing.
bool guiListScrollController::moveUp() { return guiListFocusController::moveUp() || scrollUp(false); }

bool guiListScrollController::moveDown() { return guiListFocusController::moveDown() || scrollDown(false); }

bool guiListScrollController::containsControl(Zendel::zdiGuiHandle handle) const
{
    // An arrow that was not set has handle 0, so a zero handle must not match it.
    return guiListFocusController::containsControl(handle) ||
           (handle && (handle == m_upArrow.getHandle() || handle == m_downArrow.getHandle()));
}

bool guiListScrollController::onControlEvent(Zendel::zdiGuiHandle handle, const Zendel::zdiGuiControlEvent* event,
                                             int32_t extra)
{
    if (event && (event->kind == 4 || event->kind == 5) && handle)
    {
        // A click on a disabled arrow stops here. An enabled arrow is passed on, and the base can
        // activate it if it is also a listed item.
        if ((handle == m_upArrow.getHandle() && !m_upArrow.isEnabled()) ||
            (handle == m_downArrow.getHandle() && !m_downArrow.isEnabled()))
            return false;
    }
    return guiListFocusController::onControlEvent(handle, event, extra);
}

void guiListScrollController::update(const gcoFrameData*)
{
    m_mute = true;
    if (m_enabledOnly && m_isEntrySelectable)
    {
        // When the focus rests on an entry the test rejects, it carries on in the last animated
        // direction, one step per call, so a run of such entries takes several updates. While the
        // animation plays, only its speed changes.
        if (m_focusIndex >= 0 && !m_isEntrySelectable(m_offset + m_focusIndex, m_selectableUserData))
        {
            if (scrollAnimationPlaying())
                m_scrollSpeed = m_lastDirection == m_requestedDirection ? m_scrollSpeed + 0.2f : 1.0f;
            else
            {
                if (m_lastDirection == 1)
                    moveUp();
                else if (m_lastDirection == 2)
                    moveDown();
                if (m_onScrolled)
                    m_onScrolled(m_scrolledUserData);
            }
        }
        if (m_scrollBackWhenNothingAbove && m_offset > 0)
        {
            bool anyAbove = false;
            // With offset 2 and focus 0, entries 0 and 1 are tested. If neither is selectable,
            // scrollUp brings them into view a row per update while trying to keep the same entry
            // focused.
            const int32_t end = m_offset + (m_focusIndex > 0 ? m_focusIndex : 0);
            for (int32_t i = 0; i < end && !anyAbove; ++i)
                anyAbove = m_isEntrySelectable(i, m_selectableUserData);
            if (!anyAbove)
            {
                scrollUp(true);
                if (m_onScrolled)
                    m_onScrolled(m_scrolledUserData);
            }
        }
    }
    m_mute = false;
}
} // namespace ZendelGame
