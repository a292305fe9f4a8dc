#include "Play/PlayGUI/puiComposedText.h"

#include "Game/GameGUI/guiControlItem.h"
#include "Play/PlayGUI/puiLocalizeText.h"

#include <cstring>

namespace ZendelGame
{
void puiComposedText::add(const char16_t* units, uint32_t count)
{
    if (!units || !count)
        return;
    if (!m_spilled && m_count + count < kLocalUnits)
    {
        memcpy(m_local + m_count, units, count * sizeof(char16_t));
        m_count += count;
        m_local[m_count] = 0;
        return;
    }
    // Twice the room each time, so that a long text grows a few times
    // rather than once a unit.
    const uint32_t needed = len() + count + 1;
    const uint32_t room = needed > 0x3FFFFFFFu ? needed : 2 * needed;
    if (m_spill.getCapacity() < needed && !m_spill.reserve(room))
        return;
    if (!m_spilled)
    {
        m_spill.append(m_local, static_cast<int>(m_count));
        m_spilled = true;
    }
    m_spill.append(units, static_cast<int>(count));
}

void puiComposedText::addInt(int value)
{
    char16_t digits[16];
    add(digits, CommonCore::zdUniString::formatInt(digits, 16, value));
}

void puiComposedText::addNarrow(const char* narrow)
{
    if (narrow)
        for (const char* c = narrow; *c; ++c)
            add(static_cast<char16_t>(static_cast<unsigned char>(*c)));
}

bool puiComposedText::addHostText(const char* key)
{
    bool found = false;
    add(puiHostText(key, found));
    return found;
}

void puiComposedText::clear()
{
    m_count = 0;
    m_local[0] = 0;
    m_spilled = false;
    m_spill.clear();
}

void puiComposedText::showOn(guiControlItem& control) const { control.setTextWide(c_str()); }

void puiComposedText::storeIn(CommonCore::zdUniString& out) const
{
    const char16_t* composed = c_str();
    if (composed && out.isEqual(composed))
        return;
    // A text that fits the room out already has is written into it, so a
    // kept text that changes often stops asking for blocks once it has
    // held its longest value.
    if (composed && !out.isExternal() && out.getCapacity() > len())
    {
        out.clear();
        out.append(composed, static_cast<int>(len()));
        return;
    }
    out.set(composed);
}
} // namespace ZendelGame
