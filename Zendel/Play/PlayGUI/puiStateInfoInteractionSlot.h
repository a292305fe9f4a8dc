#pragma once
// puiStateInfoInteractionSlot: the information prompt. Its text is split
// into up to five lines at each CR LF pair, one label each, and the prompt
// is sized to the widest line and the lines shown, within its margins.

#include "Play/PlayGUI/puiStateInteractionSlot.h"

namespace ZendelGame
{
class puiStateInfoInteractionSlot : public puiStateInteractionSlot
{
public:
    static constexpr int32_t kLineCount = 5;

    void bind(const char* controlName, Zendel::zdiGuiHandle container, const char16_t* keyText) override;
    void measure() override;
    void setText(const char16_t* text) override;

    const guiControlItem& getLine(int32_t index) const { return m_lines[index]; }

private:
    guiControlItem m_lines[kLineCount];
    float m_leftMargin = 0.0f;
    float m_rightMargin = 0.0f;
    float m_topMargin = 0.0f;
    float m_bottomMargin = 0.0f;
    float m_lineGap = 0.0f;
};
} // namespace ZendelGame
