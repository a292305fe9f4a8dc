#pragma once
// puiStateInteractiveInteractionSlot: a prompt bound to one of the four
// interaction buttons. Its label holds the main text and, with keyboard and
// mouse, the name of the bound key in a key image that grows to hold it; the
// prompt is sized to its text between its margins.

#include "Play/PlayGUI/puiStateInteractionSlot.h"

namespace ZendelGame
{
class puiStateInteractiveInteractionSlot : public puiStateInteractionSlot
{
public:
    void bind(const char* controlName, Zendel::zdiGuiHandle container, const char16_t* keyText) override;
    void measure() override;
    void setText(const char16_t* text) override;

    const guiControlItem& getLabel() const { return m_label; }
    float getMargin() const { return m_margin; }
    float getKeyWidth() const { return m_keyWidth; }

private:
    guiControlItem m_label;
    float m_margin = 0.0f;
    float m_keyWidth = 0.0f;
};
} // namespace ZendelGame
