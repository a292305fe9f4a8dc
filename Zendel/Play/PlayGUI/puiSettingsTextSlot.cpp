/*
 * Shows one text out of a list for the row's value and lets the player step through that list.
 * Button presses arrive through onRowEvent and menu commands through onRowInput; both end in
 * increase or decrease, which pass a new index to store only while it stays inside the list.
 * refresh then draws the text for m_value, sets which arrow is enabled and plays the change sound
 * unless it is the initial draw.
 */
#include "Play/PlayGUI/puiSettingsTextSlot.h"

#include "Common/CommonCore/zdStringUtil.h"
#include "Common/CommonCore/zdUniString.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Game/GameGUI/guiState.h"
#include "Play/PlayGUI/puiCommandInput.h"

namespace ZendelGame
{
namespace
{
constexpr int32_t kSettingsTextSlotMenuFocusLeft = 56;
constexpr int32_t kSettingsTextSlotMenuFocusRight = 57;

} // namespace

// Only the pointer to the text array is kept, so the array must outlive the row or be replaced
// through setValueTexts. A negative count becomes 0.
puiSettingsTextSlot::puiSettingsTextSlot(puiSettingOption* option, const char* descriptionKey,
                                         const char* const* valueTexts, int32_t valueCount, bool textsAreKeys)
    : puiSettingsOptionSlot(option, descriptionKey), m_valueTexts(valueTexts),
      m_valueCount(valueCount > 0 ? valueCount : 0), m_textsAreKeys(textsAreKeys)
{
}

// Nothing is redrawn and m_value is not clamped here. If the new list is shorter, the value may
// lie past its end, which refresh shows as an empty label until the value changes.
void puiSettingsTextSlot::setValueTexts(const char* const* valueTexts, int32_t valueCount)
{
    m_valueTexts = valueTexts;
    m_valueCount = valueCount > 0 ? valueCount : 0;
}

void puiSettingsTextSlot::bindControls()
{
    m_valueLabel.setHandle(findInRow("lab_setting_value"));
    m_leftButton.setHandle(findInRow("but_setting_left"));
    m_rightButton.setHandle(findInRow("but_setting_right"));
}

void puiSettingsTextSlot::increase()
{
    // With 3 texts the last step is from 1 to 2; at 2 the test 2 < 2 fails and nothing is stored.
    if (m_value < m_valueCount - 1)
        store(m_value + 1);
}

void puiSettingsTextSlot::decrease()
{
    if (m_value > 0)
        store(m_value - 1);
}

void puiSettingsTextSlot::registerControls(guiState* screen)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!screen || !service)
        return;
    if (m_leftButton.getHandle())
        service->registerState(screen, m_leftButton.getHandle());
    if (m_rightButton.getHandle())
        service->registerState(screen, m_rightButton.getHandle());
}

bool puiSettingsTextSlot::stepOnPress(guiControlItem& button, const Zendel::zdiGuiControlEvent& event,
                                      puiSettingsOptionSlot& row, bool up)
{
    // The button gets the event before the kind is tested, so it also follows pointer events that
    // do not step the row.
    button.onPointerEvent(event.kind);
    if (event.kind != 4 && event.kind != 5)
        return false;
    if (up)
        row.increase();
    else
        row.decrease();
    return true;
}

bool puiSettingsTextSlot::onRowEvent(Zendel::zdiGuiHandle control, const Zendel::zdiGuiControlEvent* event, int32_t)
{
    if (!event || !control)
        return false;
    if (control == m_leftButton.getHandle())
        return stepOnPress(m_leftButton, *event, *this, false);
    if (control == m_rightButton.getHandle())
        return stepOnPress(m_rightButton, *event, *this, true);
    return false;
}

bool puiSettingsTextSlot::onRowInput()
{
    if (puiIsCommandPressed(kSettingsTextSlotMenuFocusLeft))
    {
        decrease();
        return true;
    }
    if (puiIsCommandPressed(kSettingsTextSlotMenuFocusRight))
    {
        increase();
        return true;
    }
    return false;
}

void puiSettingsTextSlot::refresh(bool initial)
{
    Zendel::zdiGuiService* service = guiGuiService();
    // A value outside the texts (an empty list, a stored value the list does
    // not have) shows nothing rather than reading past the list.
    const bool hasText = m_valueTexts && m_value >= 0 && m_value < m_valueCount && m_valueTexts[m_value];
    if (service && m_valueLabel.getHandle())
    {
        if (!hasText)
            service->setTextWide(m_valueLabel.getHandle(), u"");
        else if (m_textsAreKeys)
            service->setText(m_valueLabel.getHandle(), m_valueTexts[m_value], 0);
        else
        {
            // Plain text is converted into a local string that has to live until setTextWide has
            // been called; a null result is shown as empty text.
            CommonCore::zdUniString wide;
            CommonCore::zdStringUtil::toUniString(m_valueTexts[m_value], wide);
            service->setTextWide(m_valueLabel.getHandle(), wide.c_str() ? wide.c_str() : u"");
        }
    }
    if (m_leftButton.getHandle())
        m_leftButton.setEnabled(m_value != 0);
    // With 3 texts the right arrow goes off at value 2, since 2 + 1 equals the count.
    if (m_rightButton.getHandle())
        m_rightButton.setEnabled(m_value + 1 != m_valueCount);
    if (!initial)
        guiSoundCue("ui_outgame_value", "bk_ui.pgz").play(0);
}
} // namespace ZendelGame
