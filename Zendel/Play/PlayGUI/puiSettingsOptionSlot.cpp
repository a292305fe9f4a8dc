/*
 * Keeps the value a settings row shows in step with the option behind it. reload brings the
 * option's value to the row, and store carries a stepped value from the row to the option; both
 * end in the derived row's refresh, which therefore must find m_value already set.
 */
#include "Play/PlayGUI/puiSettingsOptionSlot.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Play/PlayGUI/puiSettingOption.h"

namespace ZendelGame
{
namespace
{
// The line the row reports when it gives its option back.
constexpr uint32_t kOptionDestroyLine = 12;
} // namespace

puiSettingsOptionSlot::puiSettingsOptionSlot(puiSettingOption* option, const char* descriptionKey)
    : m_option(option), m_descriptionKey(descriptionKey)
{
}

puiSettingsOptionSlot::~puiSettingsOptionSlot()
{
    CommonCore::destroy(m_option, "PlayGUI\\puiSettingsOptionSlot", kOptionDestroyLine);
}

void puiSettingsOptionSlot::reload()
{
    if (m_option)
        m_value = m_option->getValue();
    refresh(true);
}

void puiSettingsOptionSlot::store(int32_t value)
{
    m_value = value;
    if (m_option)
        m_option->setValue(value);
    // The value is not read back: if the option ignores it, the row holds the stored one until
    // reload.
    refresh(false);
}

Zendel::zdiGuiHandle puiSettingsOptionSlot::findInRow(const char* name) const
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !getHandle())
        return 0;
    // Searching inside this row's content lets several rows use the same control names.
    const Zendel::zdiGuiHandle content = service->getContentControl(getHandle());
    return content ? service->findControl(name, content) : 0;
}
} // namespace ZendelGame
