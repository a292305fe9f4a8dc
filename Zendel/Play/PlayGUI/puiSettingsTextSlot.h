#pragma once
// puiSettingsTextSlot: an option row that shows one text per value in
// "lab_setting_value", stepped by "but_setting_left" and "but_setting_right"
// (or the menu's left and right commands) without wrapping around. The
// texts are localisation keys, or plain texts shown as they are.

#include "Play/PlayGUI/puiSettingsOptionSlot.h"

namespace ZendelGame
{
class puiSettingsTextSlot : public puiSettingsOptionSlot
{
public:
    puiSettingsTextSlot(puiSettingOption* option, const char* descriptionKey, const char* const* valueTexts,
                        int32_t valueCount, bool textsAreKeys);

    void bindControls() override;
    // +1 below the last value; nothing at it.
    void increase() override;
    // -1 above 0; nothing at it.
    void decrease() override;
    void registerControls(guiState* screen) override;
    bool onRowEvent(Zendel::zdiGuiHandle control, const Zendel::zdiGuiControlEvent* event, int32_t extra) override;
    bool onRowInput() override;
    void refresh(bool initial) override;

    int32_t getValueCount() const { return m_valueCount; }
    // Changes the texts (a list built later, the resolutions); the value stays.
    void setValueTexts(const char* const* valueTexts, int32_t valueCount);

    // The shared press rule of the row buttons: the button hears the
    // pointer's event; a press (kind 4 or 5) steps the row and answers true
    // even when the row was at its end.
    static bool stepOnPress(guiControlItem& button, const Zendel::zdiGuiControlEvent& event, puiSettingsOptionSlot& row,
                            bool up);

    const guiControlItem& getValueLabel() const { return m_valueLabel; }
    const guiControlItem& getLeftButton() const { return m_leftButton; }
    const guiControlItem& getRightButton() const { return m_rightButton; }

private:
    guiControlItem m_valueLabel;
    guiControlItem m_leftButton;
    guiControlItem m_rightButton;
    const char* const* m_valueTexts = nullptr;
    int32_t m_valueCount = 0;
    bool m_textsAreKeys = true;
};
} // namespace ZendelGame
