#include "Play/PlayGUI/puiFloatOption.h"

#include "Common/CommonCore/zdWholeNumber.h"

namespace ZendelGame
{
int32_t puiFloatOption::getValue()
{
    if (!m_target)
        return 0;
    return CommonCore::truncateToInt32(*m_target * m_scale + m_offset);
}

void puiFloatOption::setValue(int32_t value)
{
    // A scale of 0 would make every value the same field: nothing to store.
    if (!m_target || m_scale == 0.0f)
        return;
    *m_target = (static_cast<float>(static_cast<uint32_t>(value)) - m_offset) / m_scale;
}
} // namespace ZendelGame
