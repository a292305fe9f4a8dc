/*
 * Turns the pointer, the wheel, the arrows and directional input into moves of one scroller.
 * Whenever the focus or the window moves, fillRows() redraws the rows and postFocused() then
 * reports the entry. Activating a row posts only the validate kind, with no entry in it, so the
 * receiver has to know the entry from the last focus message or ask for it.
 */
#include "Play/PlayGUI/puiStateInGameBookCraftList.h"

#include "Game/GameGUI/guiMessagesPool.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameBookCraftList::s_classDefinition;
const char* puiStateInGameBookCraftList::getRegisteredName() { return "puiStateInGameBookCraftList"; }
[[maybe_unused]] static const bool s_registeredPuiStateInGameBookCraftList =
    puiStateInGameBookCraftList::s_classDefinition.initAbstract(&puiStateInGameBookPage::s_classDefinition,
                                                                sizeof(puiStateInGameBookCraftList),
                                                                &puiStateInGameBookCraftList::getRegisteredName);

namespace
{
constexpr int32_t kStateInGameBookCraftListPointerActivated = 4;
constexpr int32_t kStateInGameBookCraftListActivationCode = 34;
constexpr int32_t kStateInGameBookCraftListPointerWheel = 8;
} // namespace

puiStateInGameBookCraftList::puiStateInGameBookCraftList(const char* name, int32_t id, int32_t rowIds,
                                                         int32_t validateKind)
    : puiStateInGameBookPage(name, id), m_scroller(this), m_rowIds(rowIds), m_validateKind(validateKind)
{
}

Zendel::zdiGuiHandle puiStateInGameBookCraftList::findBeside(Zendel::zdiGuiHandle row, const char* name) const
{
    Zendel::zdiGuiService* service = guiGuiService();
    return service && row ? service->findControl(name, service->getParentControl(row)) : 0;
}

void puiStateInGameBookCraftList::onControlEvent(Zendel::zdiGuiHandle control, const Zendel::zdiGuiControlEvent* event,
                                                 int32_t extra)
{
    if (!event)
        return;
    if (event->kind == kStateInGameBookCraftListPointerWheel)
    {
        // The wheel is passed on as a press of an arrow: with 5 row ids, a value of 1 becomes id 5
        // (up), and 0 or -1 becomes id 6 (down).
        onControlActivated(event->value <= 0 ? m_rowIds + 1 : m_rowIds);
        return;
    }
    const int32_t index = m_scroller.indexOfHandle(control);
    // Returning here keeps the press from the base class, so it moves the focus without
    // validating. A press on the row already focused falls through.
    if (event->kind == kStateInGameBookCraftListPointerActivated &&
        event->code == kStateInGameBookCraftListActivationCode && index >= 0 && index != m_scroller.getFocusIndex())
    {
        m_scroller.setFocus(index);
        fillRows();
        postFocused();
        return;
    }
    guiState::onControlEvent(control, event, extra);
}

void puiStateInGameBookCraftList::onControlActivated(int32_t id)
{
    if (id == m_rowIds || id == m_rowIds + 1)
    {
        // Rows are redrawn and the focus reported only when the scroller says it moved, so an
        // arrow at the end of the list posts nothing.
        if (id == m_rowIds ? m_scroller.scrollUp(true) : m_scroller.scrollDown(true))
        {
            fillRows();
            postFocused();
        }
        return;
    }
    if (id >= 0 && id < m_rowIds)
        if (guiMessagesPool* pool = guiMessagesPool::getInstance())
            pool->postMessage(kCraftPage, m_validateKind, 0, 0, 0);
}

void puiStateInGameBookCraftList::onInput(const gcoFrameData* frame)
{
    if (!m_scroller.isActive())
        return;
    const int32_t focus = m_scroller.getFocusIndex();
    const int32_t offset = m_scroller.getScrollOffset();
    int32_t command = 0;
    m_scroller.handleInput(frame, command);
    // Both values are compared because the focused entry is their sum. If the window scrolls from
    // 0 to 1 while the focus stays on row 4, the entry changes from 4 to 5.
    if (m_scroller.getFocusIndex() == focus && m_scroller.getScrollOffset() == offset)
        return;
    fillRows();
    postFocused();
}
} // namespace ZendelGame
