#pragma once
// puiSettingsSliderSlot: an option row drawn as a slider "sld_setting" of 0
// to 100 in steps of 10. Dragging the slider sets the value it reports.

#include "Play/PlayGUI/puiSettingsOptionSlot.h"

namespace ZendelGame
{
class puiSettingsSliderSlot : public puiSettingsOptionSlot
{
public:
    static constexpr int32_t kStep = 10;
    static constexpr int32_t kMax = 100;

    using puiSettingsOptionSlot::puiSettingsOptionSlot;

    void bindControls() override;
    // +10, and 90 or more becomes 100.
    void increase() override;
    // -10, and 10 or less becomes 0.
    void decrease() override;
    void registerControls(guiState* screen) override;
    bool onRowEvent(Zendel::zdiGuiHandle control, const Zendel::zdiGuiControlEvent* event, int32_t extra) override;
    bool onRowInput() override { return false; }
    void refresh(bool initial) override;

    const guiControlItem& getSlider() const { return m_slider; }

protected:
    guiControlItem m_slider;
};
} // namespace ZendelGame
