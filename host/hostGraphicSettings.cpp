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
    if (m_refuse)
        return false;
    m_current = settings;
    return true;
}
} // namespace ZendelHost
