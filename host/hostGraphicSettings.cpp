/*
 * Answers mode queries from stored values, and applies settings by recording them and then
 * switching the display when their resolution is on the offered list.
 */
#include "hostGraphicSettings.h"

namespace ZendelHost
{
void GraphicSettingsService::getCurrentMode(int32_t& first, int32_t& second, uint8_t& fullscreen)
{
    first = m_first;
    second = m_second;
    fullscreen = m_fullscreen;
}

void GraphicSettingsService::getMachineValues(uint32_t& a, uint32_t& b, uint32_t& c, uint32_t& d)
{
    a = m_machine.a;
    b = m_machine.b;
    c = m_machine.c;
    d = m_machine.d;
}

bool GraphicSettingsService::applySettings(const Zendel::zdiGraphicSettings& settings)
{
    m_applied.push_back(settings);
    // Comes after the recording, so a refused request is still listed while the settings in force
    // and the mode stay as they were.
    if (m_refuse)
        return false;
    m_current = settings;
    // A resolution not on the list is still accepted into m_current, but leaves the mode alone.
    for (const auto& mode : m_modes)
        if (mode.first == settings.resolution.first && mode.second == settings.resolution.second)
        {
            m_first = mode.first;
            m_second = mode.second;
            m_fullscreen = settings.fullscreen == 1 ? 1 : 0;
        }
    return true;
}

bool GraphicSettingsService::getMode(int32_t index, Zendel::zdiGraphicSettingsResolution& mode)
{
    if (index < 0 || size_t(index) >= m_modes.size())
    {
        mode = {};
        return false;
    }
    mode = m_modes[size_t(index)];
    return true;
}
} // namespace ZendelHost
