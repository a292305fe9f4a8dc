/*
 * Keeps a numeric option row and its slider in agreement. bindControls finds the slider and gives
 * it its step, and later calls do nothing for a null slider handle. Slider events, increase and
 * decrease all hand store a value already held within 0 to kMax, and refresh writes m_value back
 * to the control.
 */
#include "Play/PlayGUI/puiSettingsSliderSlot.h"

#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiState.h"

namespace ZendelGame
{
namespace
{
// The control event a slider sends when it was moved: its value field holds
// the new position.
constexpr int32_t kSliderMoved = 9;
} // namespace

void puiSettingsSliderSlot::bindControls()
{
    m_slider.setHandle(findInRow("sld_setting"));
    if (Zendel::zdiGuiService* service = guiGuiService(); service && m_slider.getHandle())
        service->configureSlider(m_slider.getHandle(), kStep);
}

// Testing against kMax - kStep before adding gives the clamp. Values are not snapped to the step:
// a dragged 37 becomes 47, while 95 becomes 100.
void puiSettingsSliderSlot::increase() { store(m_value >= kMax - kStep ? kMax : m_value + kStep); }

void puiSettingsSliderSlot::decrease() { store(m_value <= kStep ? 0 : m_value - kStep); }

void puiSettingsSliderSlot::registerControls(guiState* screen)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (screen && service && m_slider.getHandle())
        service->registerState(screen, m_slider.getHandle());
}

bool puiSettingsSliderSlot::onRowEvent(Zendel::zdiGuiHandle control, const Zendel::zdiGuiControlEvent* event, int32_t)
{
    if (!event || !control || control != m_slider.getHandle() || event->kind != kSliderMoved)
        return false;
    // A report that repeats the current value is left unhandled, so it does not reach store again.
    if (event->value < 0 || event->value == m_value)
        return false;
    store(event->value > kMax ? kMax : event->value);
    return true;
}

void puiSettingsSliderSlot::refresh(bool initial)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !m_slider.getHandle())
        return;
    if (initial)
        service->setSliderValueAtOnce(m_slider.getHandle(), m_value);
    else
        service->setSliderValue(m_slider.getHandle(), m_value);
}
} // namespace ZendelGame
