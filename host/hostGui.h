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

private:
    std::vector<int32_t> m_displaySettings;
};
} // namespace ZendelHost
