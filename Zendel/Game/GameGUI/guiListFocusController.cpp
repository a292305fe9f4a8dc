/*
 * Keeps a list of controls with one focused index and turns moves, hover and clicks into focus
 * changes and activations. Two paths set the focus: setFocus uses the selected mark and makes no
 * sound, while moveFocusTo uses the focused or pressed mark and may play the focus sound.
 * Directional searches and clicks test candidates with isFocusable and end in moveFocusTo. While
 * m_active is false the index can still change, but neither path marks the new item.
 */
#include "Game/GameGUI/guiListFocusController.h"

#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiState.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
namespace
{
constexpr int32_t kListFocusControllerActivationCode = 34;
} // namespace

guiListFocusController::guiListFocusController(guiState* owner) : m_owner(owner) {}

guiListFocusController::~guiListFocusController()
{
    // The screen may have been given another controller since, and that one must not be cleared.
    if (m_heldBy && m_heldBy->getFocusController() == this)
        m_heldBy->setFocusController(nullptr);
}

void guiListFocusController::update(const gcoFrameData*) {}

bool guiListFocusController::addItem(const guiControlItem& item, int32_t id)
{
    // Refusing duplicates keeps a handle tied to one index, which matters because indexOfHandle
    // returns the first match.
    if (!item.isValid() || indexOfHandle(item.getHandle()) >= 0)
        return false;
    Entry entry;
    entry.item = item;
    entry.id = id;
    if (!m_items.pushBack(entry))
        return false;
    if (m_owner)
        if (Zendel::zdiGuiService* service = guiGuiService())
            service->registerState(m_owner, item.getHandle());
    if (m_focusIndex < 0 && (!m_enabledOnly || entry.item.isEnabled()))
        setFocus(m_items.getCount() - 1);
    return true;
}

void guiListFocusController::clear()
{
    // Runs before the entries are emptied, since their handles are needed to undo addItem's
    // registrations. It uses the current m_owner, so setOwner belongs before the first addItem.
    if (m_owner)
        if (Zendel::zdiGuiService* service = guiGuiService())
            for (const Entry& entry : m_items)
                service->unregisterState(m_owner, entry.item.getHandle());
    m_items.clear();
    m_focusIndex = -1;
}

int32_t guiListFocusController::indexOfHandle(Zendel::zdiGuiHandle handle) const
{
    for (int32_t i = 0; i < m_items.getCount(); ++i)
        if (m_items[i].item.getHandle() == handle)
            return i;
    return -1;
}

bool guiListFocusController::containsControl(Zendel::zdiGuiHandle handle) const { return indexOfHandle(handle) >= 0; }

int32_t guiListFocusController::focusedId() const
{
    const Entry* entry = focusedItem();
    return entry ? entry->id : -1;
}

void guiListFocusController::setActive(bool active, bool refresh)
{
    if (active == m_active)
        return;
    m_active = active;
    if (refresh && m_items.isIndexValid(m_focusIndex))
        m_items[m_focusIndex].item.setSelected(active);
}

void guiListFocusController::setFocus(int32_t index)
{
    // An index out of range leaves the focus where it was, so selectByHandle with an unknown
    // handle changes nothing.
    if (!m_items.isIndexValid(index))
        return;
    if (m_items.isIndexValid(m_focusIndex))
        m_items[m_focusIndex].item.setSelected(false);
    m_focusIndex = index;
    if (m_active)
        m_items[index].item.setSelected(true);
}

void guiListFocusController::setFocusMark(int32_t index, bool on)
{
    // Index -1 is ignored here, which lets moveFocusTo pass the old index when nothing was
    // focused.
    if (!m_items.isIndexValid(index))
        return;
    if (m_usePressedMark)
        m_items[index].item.setPressed(on);
    else
        m_items[index].item.setFocused(on);
}

void guiListFocusController::playFocusSound() const
{
    if (!m_mute)
        m_focusSound.play(0);
}

void guiListFocusController::moveFocusTo(int32_t index, bool silent)
{
    if (!m_items.isIndexValid(index))
        return;
    // Moving to the already focused item of an active list keeps its mark. In an inactive list the
    // old mark is removed and no new one is set.
    if (!(index == m_focusIndex && m_active))
        setFocusMark(m_focusIndex, false);
    const bool changed = index != m_focusIndex;
    m_focusIndex = index;
    if (changed && m_active)
    {
        setFocusMark(index, true);
        if (!silent)
            playFocusSound();
    }
}

bool guiListFocusController::isFocusable(int32_t index) const
{
    if (!m_items.isIndexValid(index) || !m_items[index].item.isValid())
        return false;
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !service->isVisible(m_items[index].item.getHandle()))
        return false;
    return !m_enabledOnly || m_items[index].item.isEnabled();
}

bool guiListFocusController::focusIfFocusable(int32_t index)
{
    if (!isFocusable(index))
        return false;
    moveFocusTo(index, false);
    return true;
}

bool guiListFocusController::focusByHandle(Zendel::zdiGuiHandle handle)
{
    return focusIfFocusable(indexOfHandle(handle));
}

bool guiListFocusController::focusFirstVisibleEnabled()
{
    Zendel::zdiGuiService* service = guiGuiService();
    for (int32_t i = 0; i < m_items.getCount(); ++i)
        if (m_items[i].item.isEnabled() && service && service->isVisible(m_items[i].item.getHandle()))
        {
            moveFocusTo(i, false);
            return true;
        }
    return false;
}

bool guiListFocusController::focusFirstEnabled()
{
    for (int32_t i = 0; i < m_items.getCount(); ++i)
        if (m_items[i].item.isEnabled())
        {
            setFocus(i);
            return true;
        }
    return false;
}

void guiListFocusController::selectByHandle(Zendel::zdiGuiHandle handle) { setFocus(indexOfHandle(handle)); }

void guiListFocusController::resetFocus(bool fromEnd)
{
    if (m_items.isIndexValid(m_focusIndex))
        m_items[m_focusIndex].item.setSelected(false);
    // Cleared first, so the list is left without a focus when no item qualifies.
    m_focusIndex = -1;
    setAllFocused(false);
    const int32_t n = m_items.getCount();
    for (int32_t k = 0; k < n; ++k)
    {
        const int32_t i = fromEnd ? n - 1 - k : k;
        if (isFocusable(i))
        {
            setFocus(i);
            return;
        }
    }
}

void guiListFocusController::ensureFocus(bool fromEnd)
{
    if (m_allFocused)
        return;
    // A focus that can still be held is kept and goes through setFocus again; otherwise the first
    // focusable item from the chosen end takes over. If there is none, the old index stays.
    if (isFocusable(m_focusIndex))
    {
        setFocus(m_focusIndex);
        return;
    }
    const int32_t n = m_items.getCount();
    for (int32_t k = 0; k < n; ++k)
    {
        const int32_t i = fromEnd ? n - 1 - k : k;
        if (isFocusable(i))
        {
            moveFocusTo(i, false);
            return;
        }
    }
}

void guiListFocusController::setAllFocused(bool flag)
{
    m_allFocused = flag;
    // Disabled items lose the mark even when flag is true. While m_allFocused is set, ensureFocus
    // and the vertical moves do nothing.
    for (Entry& entry : m_items)
        entry.item.setFocused(entry.item.isEnabled() ? flag : false);
}

void guiListFocusController::clearFocusMarks()
{
    for (Entry& entry : m_items)
        entry.item.setFocused(false);
}

void guiListFocusController::clearHighlights()
{
    for (Entry& entry : m_items)
        entry.item.setHighlighted(false);
}

bool guiListFocusController::activateByHandle(Zendel::zdiGuiHandle handle)
{
    const int32_t index = indexOfHandle(handle);
    if (!m_owner || index < 0)
        return false;
    // The owner gets the id given to addItem, not the index. Whether the item is enabled is not
    // tested here; onControlEvent goes through focusByHandle first.
    m_owner->onControlActivated(m_items[index].id);
    return true;
}

// Up and down walk a column from the start row; each visited row tries the
// same column first, then columns farther away (d to the right, then d to the
// left) before the next row.
bool guiListFocusController::searchVertical(bool up)
{
    const int32_t n = m_items.getCount();
    const int32_t columns = m_columns;
    if (!m_verticalMoves || !m_active || m_allFocused || n <= 0)
        return false;
    const int32_t f = m_focusIndex;
    const int32_t cur = f >= 0 ? f : 0;
    int32_t start;
    if (up)
    {
        // With 12 items in 4 columns, up from 9 starts at 5; from 1 it wraps to 12 - 4 + 1 = 9,
        // the bottom of that column.
        if (cur >= columns)
            start = cur - columns;
        else if (m_wrap)
            start = n - columns + (cur % columns);
        else
            return false;
    }
    else
    {
        if (cur < n - columns)
            start = cur + columns;
        else if (m_wrap)
            start = cur % columns;
        else
            return false;
    }
    // The remainder of a negative number is not positive in C++, and start is negative when a list
    // shorter than a row wraps upwards: 2 items in 4 columns, from 1, give start -1 and column 3.
    const int32_t column = ((start % columns) + columns) % columns;
    const int32_t passes = n / columns + 2;
    // The distance is the outer loop, so the whole walk along the column comes before any
    // neighbour. In a 3 by 3 grid without wrap, down from 1 tries 4, 7, then 5, 3, 8, 6.
    for (int32_t d = 0; d < columns; ++d)
    {
        int32_t r = start;
        for (int32_t step = 0; step < passes; ++step)
        {
            if (r < 0 || r >= n)
            {
                if (!m_wrap || f < 0)
                    break;
                if (r < 0)
                {
                    // Finds the bottom cell of the column, allowing for a short last row. With 10
                    // items in 4 columns, column 1 gives 8 + 1 = 9, while column 3 gives 11, past
                    // the end, and steps back to 7.
                    r = ((n - 1) / columns) * columns + column;
                    if (r >= n)
                        r -= columns;
                }
                else
                    r = r % columns;
                if (r < 0 || r >= n)
                    break;
            }
            // Back at the focused item, this pass has gone full circle. The bound in passes ends
            // walks that do not meet f.
            if (step > 0 && r == f)
                break;
            // Keeps r + d inside the row: with 4 columns and r = 6, only d below 2 passes, so 7 is
            // the last cell tried.
            if (d < columns - (r % columns) && r + d < n && isFocusable(r + d))
            {
                moveFocusTo(r + d, false);
                return true;
            }
            if (d > 0 && d <= r && isFocusable(r - d))
            {
                moveFocusTo(r - d, false);
                return true;
            }
            r += up ? -columns : columns;
        }
    }
    return false;
}

bool guiListFocusController::moveUp() { return searchVertical(true); }

bool guiListFocusController::moveDown() { return searchVertical(false); }

// Left and right walk the start row; each visited column tries the same row
// first, then rows e below and e above.
bool guiListFocusController::searchHorizontal(bool right)
{
    const int32_t n = m_items.getCount();
    const int32_t columns = m_columns;
    if (!m_active || columns <= 1 || n <= 0)
        return false;
    const int32_t f = m_focusIndex;
    const int32_t cur = f >= 0 ? f : 0;
    int32_t start;
    if (right)
    {
        if (cur % columns != columns - 1 && cur < n - 1)
            start = cur + 1;
        else if (m_wrap)
            start = cur - cur % columns;
        else
            return false;
    }
    else
    {
        // In 4 columns, left from 4 wraps to 4 - 1 + 4 = 7. With just 6 items that cell fails the
        // range test below, and the walk goes on through 6 to 5.
        if (cur % columns != 0)
            start = cur - 1;
        else if (m_wrap)
            start = cur - 1 + columns;
        else
            return false;
    }
    const int32_t rowStart = start - ((start % columns) + columns) % columns;
    const int32_t rows = n / columns;
    // The row distance is the outer loop, so the start row is walked to its end first. In a 3 by 3
    // grid without wrap, right from 3 tries 4, 5, then 7, 1, 8, 2.
    for (int32_t e = 0; e < rows; ++e)
    {
        int32_t x = start;
        for (int32_t step = 0; step <= columns; ++step)
        {
            if (x < rowStart || x >= rowStart + columns)
            {
                if (!m_wrap || f < 0)
                    break;
                x = x < rowStart ? rowStart + columns - 1 : rowStart;
            }
            if (step > 0 && x == f)
                break;
            const int32_t below = x + e * columns;
            if (below >= 0 && below < n && isFocusable(below))
            {
                moveFocusTo(below, false);
                return true;
            }
            const int32_t above = x - e * columns;
            if (e > 0 && x >= e * columns && above < n && isFocusable(above))
            {
                moveFocusTo(above, false);
                return true;
            }
            x += right ? 1 : -1;
        }
    }
    return false;
}

bool guiListFocusController::moveFocusRight() { return searchHorizontal(true); }

bool guiListFocusController::moveFocusLeft() { return searchHorizontal(false); }

bool guiListFocusController::onControlEvent(Zendel::zdiGuiHandle handle, const Zendel::zdiGuiControlEvent* event,
                                            int32_t)
{
    if (!event)
        return false;
    const int32_t index = indexOfHandle(handle);
    const bool found = index >= 0;
    // Hover is reported as handled even when the handle is not listed or cannot take the focus.
    if (event->kind == 0 && m_focusOnHover)
    {
        focusByHandle(handle);
        return true;
    }
    if (found && (event->kind == 0 || event->kind == 2))
    {
        guiControlItem& item = m_items[index].item;
        if (!(m_enabledOnly && !item.isEnabled()))
            item.setHighlighted(event->kind == 0);
        return true;
    }
    if ((event->kind == 4 || event->kind == 5) && event->code == kListFocusControllerActivationCode &&
        m_activateOnClick)
    {
        m_mute = !m_soundOnClick;
        // The focus must be accepted first, so a hidden item is not activated. Clicking the
        // focused item again makes no sound but still activates it.
        const bool ok = found && focusByHandle(handle);
        m_mute = false;
        return ok && activateByHandle(handle);
    }
    return found;
}
} // namespace ZendelGame
