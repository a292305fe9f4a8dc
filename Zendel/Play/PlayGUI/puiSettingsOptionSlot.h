#pragma once
// puiSettingsOptionSlot: one option row of a settings screen, bound to a row
// control of the screen's scene ("but_outgame_menu_settings_slot%d" and the
// like). It owns its option, holds the value it shows, draws it and answers
// its own buttons and slider; every step it carries out is passed to the
// option at once, so the edited record follows the row.

#include "Game/GameGUI/guiControlItem.h"

namespace ZendelGame
{
class guiState;
class puiSettingOption;

class puiSettingsOptionSlot : public guiControlItem
{
public:
    // Takes the option (made with CommonCore::create; may be null when its
    // allocation failed); the description key is a constant text or null.
    puiSettingsOptionSlot(puiSettingOption* option, const char* descriptionKey);
    ~puiSettingsOptionSlot() override;
    puiSettingsOptionSlot(const puiSettingsOptionSlot&) = delete;
    puiSettingsOptionSlot& operator=(const puiSettingsOptionSlot&) = delete;

    // Finds the row's inner controls inside the row control.
    virtual void bindControls() = 0;
    virtual void increase() = 0;
    virtual void decrease() = 0;
    // Binds the inner controls that take input to the screen.
    virtual void registerControls(guiState* screen) = 0;
    // True when the event asked the row for a change that it carried out.
    virtual bool onRowEvent(Zendel::zdiGuiHandle control, const Zendel::zdiGuiControlEvent* event, int32_t extra) = 0;
    virtual bool onRowInput() = 0;
    using guiControlItem::getValue;
    virtual int32_t getValue() const { return m_value; }
    // Draws the value; initial when the screen opens (no cue, sliders jump).
    virtual void refresh(bool initial) = 0;

    // The value from the option, drawn at once.
    void reload();

    puiSettingOption* getOption() const { return m_option; }
    const char* getDescriptionKey() const { return m_descriptionKey; }

protected:
    // Stores a value the row stepped to, passes it to the option and draws it.
    void store(int32_t value);
    // The control named so in the row control's content; 0 when missing.
    Zendel::zdiGuiHandle findInRow(const char* name) const;

    puiSettingOption* m_option = nullptr;
    int32_t m_value = 0;
    const char* m_descriptionKey = nullptr;
};
} // namespace ZendelGame
