#pragma once
// The stand-in host's interface service: records the display settings applied.

#include "Interfaces/zdiGuiService.h"

#include <vector>

namespace ZendelHost
{
class GuiService final : public Zendel::zdiGuiService
{
public:
    // Each value handed to applyDisplaySetting, in order.
    const std::vector<int32_t>& displaySettings() const { return m_displaySettings; }
    void applyDisplaySetting(int32_t value) override { m_displaySettings.push_back(value); }
    // The interface's pointer and input hold, as a test sets them.
    void setPointerActive(bool on) { m_pointerActive = on; }
    void setInputBlocked(bool on) { m_inputBlocked = on; }
    bool isPointerActive() override { return m_pointerActive; }
    bool isInputBlocked() override { return m_inputBlocked; }

private:
    std::vector<int32_t> m_displaySettings;
    bool m_pointerActive = false;
    bool m_inputBlocked = false;
};
} // namespace ZendelHost
