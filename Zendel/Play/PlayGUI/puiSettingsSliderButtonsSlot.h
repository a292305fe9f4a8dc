#pragma once
// puiSettingsSliderButtonsSlot: a slider row with a button on each side
// ("but_setting_left", "but_setting_plus"), each disabled at its end.

#include "Play/PlayGUI/puiSettingsSliderSlot.h"

namespace ZendelGame
{
class puiSettingsSliderButtonsSlot : public puiSettingsSliderSlot
{
public:
    using puiSettingsSliderSlot::puiSettingsSliderSlot;

    void bindControls() override;
    void registerControls(guiState* screen) override;
    bool onRowEvent(Zendel::zdiGuiHandle control, const Zendel::zdiGuiControlEvent* event, int32_t extra) override;
    void refresh(bool initial) override;

    const guiControlItem& getLeftButton() const { return m_leftButton; }
    const guiControlItem& getRightButton() const { return m_rightButton; }

private:
    guiControlItem m_leftButton;
    guiControlItem m_rightButton;
};
} // namespace ZendelGame
