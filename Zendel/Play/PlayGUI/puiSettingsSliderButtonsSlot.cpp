/*
 * Adds two step buttons to a slider row and leaves the rest to the slider base. The overrides deal
 * with the buttons first and then pass on to the base, so the slider still works when a button is
 * missing from the scene. A press goes to the step helper of the text rows, with this row and a
 * direction.
 */
#include "Play/PlayGUI/puiSettingsSliderButtonsSlot.h"

#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiState.h"
#include "Play/PlayGUI/puiSettingsTextSlot.h"

namespace ZendelGame
{
void puiSettingsSliderButtonsSlot::bindControls()
{
    m_leftButton.setHandle(findInRow("but_setting_left"));
    m_rightButton.setHandle(findInRow("but_setting_plus"));
    puiSettingsSliderSlot::bindControls();
}

void puiSettingsSliderButtonsSlot::registerControls(guiState* screen)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!screen || !service)
        return;
    if (m_leftButton.getHandle())
        service->registerState(screen, m_leftButton.getHandle());
    if (m_rightButton.getHandle())
        service->registerState(screen, m_rightButton.getHandle());
    puiSettingsSliderSlot::registerControls(screen);
}

bool puiSettingsSliderButtonsSlot::onRowEvent(Zendel::zdiGuiHandle control, const Zendel::zdiGuiControlEvent* event,
                                              int32_t extra)
{
    // A missing button has the handle 0, so control is tested as well: an event without a control
    // must not match it.
    if (event && control && control == m_leftButton.getHandle())
        return puiSettingsTextSlot::stepOnPress(m_leftButton, *event, *this, false);
    if (event && control && control == m_rightButton.getHandle())
        return puiSettingsTextSlot::stepOnPress(m_rightButton, *event, *this, true);
    return puiSettingsSliderSlot::onRowEvent(control, event, extra);
}

void puiSettingsSliderButtonsSlot::refresh(bool initial)
{
    // Set again at each refresh, as a step away from an end has to enable the button there: going
    // from 0 to 1 brings the left one back.
    if (m_leftButton.getHandle())
        m_leftButton.setEnabled(m_value != 0);
    if (m_rightButton.getHandle())
        m_rightButton.setEnabled(m_value != kMax);
    puiSettingsSliderSlot::refresh(initial);
}
} // namespace ZendelGame
