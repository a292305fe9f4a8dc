/*
 * Builds one device's key list and shows it through eight fixed slots. bind finds the scene's
 * controls and registers the slots with the scroller; fill asks the host's input service for each
 * action's keys, keeps the bound actions and measures the widest name; refresh copies lines into
 * the slots, starting at the scroll offset. bind has to come before fill, which measures in the
 * first slot's name label, and refresh after fill, which leaves that slot holding the last
 * measured name.
 */
#include "Play/PlayGUI/puiControlInfoPanelWithList.h"

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Interfaces/zdiDeviceService.h"
#include "Interfaces/zdiInputService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayCore/pcoInputManager.h"

#include <cstring>

namespace ZendelGame
{
namespace
{
constexpr uint32_t kBindingTextCapacity = 256;

// The id of a command name in the game's command table; 0 ("NONE") for a
// name the table does not have.
int32_t commandId(const char* name)
{
    bool found = false;
    const int32_t value = *CommonCore::findEnumValueByName(pcoInputManager::getCommandTable(), name, &found);
    return found ? value : 0;
}

// The host numbers its device kinds on its own: keyboard 0, pad 1, pointer 2.
int32_t hostDeviceKind(int32_t pageKind)
{
    // Page kinds and host kinds overlap: passed on unmapped, the keyboard page's 1 would ask for
    // the pad.
    return pageKind == puiControlInfoPanelWithList::kMouse ? Zendel::zdiDevicePointer : Zendel::zdiDeviceKeyboard;
}
} // namespace

void puiControlInfoPanelWithList::bind(guiState* state, Zendel::zdiGuiHandle control)
{
    puiControlInfoPanel::bind(state, control);
    m_scroller.setOwner(state);
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !control)
        return;
    m_scrollUpButton.setHandle(service->findControlDeep("but_scrollup", control));
    m_scrollDownButton.setHandle(service->findControlDeep("but_scrolldown", control));
    // Cleared before the loop adds the eight slots, so that a second bind starts the list afresh.
    m_scroller.clear();
    for (int32_t i = 0; i < kLineSlotCount; ++i)
    {
        m_lineSlots[i].bind(control, i);
        m_scroller.addItem(m_lineSlots[i], i);
    }
    m_scroller.setArrows(m_scrollUpButton, m_scrollDownButton);
    if (m_scrollUpButton.isValid())
        m_scrollUpButton.setEnabled(false);
    if (m_scrollDownButton.isValid())
        m_scrollDownButton.setEnabled(false);
    // Until the first refresh counts the lines.
    m_scroller.setTotal(kLineSlotCount);
    m_scroller.refreshArrows();
}

void puiControlInfoPanelWithList::fill(int32_t deviceKind, const Action* actions, int32_t actionCount)
{
    m_deviceKind = deviceKind;
    // Dropped before the checks below: without an input service or a table the list ends up empty,
    // not stale.
    m_lines.clear();
    m_emptyItem = puiControlInfoItem();
    m_nameColumnWidth = 0.0f;
    Zendel::zdiInputService* input = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getInputService);
    Zendel::zdiGuiService* service = guiGuiService();
    if (!input || !actions)
        return;
    for (int32_t i = 0; i < actionCount; ++i)
    {
        // The camera's line on the mouse page names the mouse's movement too.
        const bool buttonsOnly = !(deviceKind == kMouse && std::strcmp(actions[i].commandName, "CAMERA_CONTROL") == 0);
        // Zeroed, so that an action for which the host writes nothing reads as unbound and is left
        // out.
        char16_t text[kBindingTextCapacity] = {};
        input->getBindingText(commandId(actions[i].commandName), hostDeviceKind(deviceKind), text, kBindingTextCapacity,
                              buttonsOnly);
        if (text[0] == 0)
            continue;
        CommonCore::zdUniString binding;
        binding.set(text);
        // A line that could not be added is skipped here, because back() would not be that line.
        if (!m_lines.pushBack(puiControlInfoItem(actions[i].nameKey, binding)))
            continue;
        // The widest name sets the column: measured on the first slot.
        m_lineSlots[0].fill(m_lines.back());
        if (service && m_lineSlots[0].getNameLabel().isValid())
        {
            const float width = service->getTextLineWidth(m_lineSlots[0].getNameLabel().getHandle(), 0);
            if (width > m_nameColumnWidth)
                m_nameColumnWidth = width;
        }
    }
}

void puiControlInfoPanelWithList::refresh()
{
    const int32_t count = m_lines.getCount();
    m_scroller.setTotal(count);
    m_scroller.refreshArrows();
    const int32_t first = m_scroller.getScrollOffset();
    Zendel::zdiGuiService* service = guiGuiService();
    for (int32_t i = 0; i < kLineSlotCount; ++i)
    {
        puiControlInfoItemSlot& slot = m_lineSlots[i];
        if (first + i < count)
        {
            slot.fill(m_lines[first + i]);
            if (service && slot.getNameLabel().isValid())
            {
                // The position is read first so that y and z stay as they are. Each name gets the
                // same x: a widest name of 120 gives 465 - 120 = 345.
                float position[3] = {0.0f, 0.0f, 0.0f};
                service->getPosition(slot.getNameLabel().getHandle(), position);
                position[0] = kNameRightEdge - m_nameColumnWidth;
                service->setPosition3(slot.getNameLabel().getHandle(), position);
            }
            slot.setEnabled(true);
            slot.setVisible(true);
        }
        else
        {
            slot.fill(m_emptyItem);
            slot.setEnabled(false);
            slot.setVisible(false);
        }
    }
    m_scroller.refreshArrows();
    // Eight lines fit without scrolling, so the buttons appear from the ninth line on.
    const bool scrolls = count > kLineSlotCount;
    if (m_scrollUpButton.isValid())
        m_scrollUpButton.setVisible(scrolls);
    if (m_scrollDownButton.isValid())
        m_scrollDownButton.setVisible(scrolls);
}

void puiControlInfoPanelWithList::scroll(int32_t command)
{
    // Other ids are ignored. The slots are not redrawn here; they take the new offset when refresh
    // reads it.
    if (command == kScrollUp)
        m_scroller.scrollUp(false);
    else if (command == kScrollDown)
        m_scroller.scrollDown(false);
}
} // namespace ZendelGame
