/*
 * Shows the information prompt as a stack of labels and sizes its frame to the text. bind must run
 * first because it finds the controls; measure then reads the margins and line gap from the
 * laid-out scene, and setText uses those numbers for each new text. Without a GUI service each of
 * the three returns and changes nothing.
 */
#include "Play/PlayGUI/puiStateInfoInteractionSlot.h"

#include "Common/CommonCore/zdUniString.h"
#include "Game/GameGUI/guiGuiService.h"

namespace ZendelGame
{
void puiStateInfoInteractionSlot::bind(const char* controlName, Zendel::zdiGuiHandle container, const char16_t*)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    setHandle(service->findControl(controlName, container));
    const Zendel::zdiGuiHandle content = service->getContentControl(getHandle());
    // The X is a place holder: the character before the terminator is overwritten with the digit,
    // giving lab_info0 to lab_info4.
    char name[] = "lab_infoX";
    for (int32_t i = 0; i < kLineCount; ++i)
    {
        name[sizeof(name) - 2] = static_cast<char>('0' + i);
        m_lines[i].setHandle(service->findControl(name, content));
    }
    service->setVisible(getHandle(), false);
}

// Derives the spacing from the base sizes and the label positions. With a first label at y 10 and
// 20 high and the second at y 34, the line gap is 34 - (10 + 20) = 4.
void puiStateInfoInteractionSlot::measure()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    const Zendel::zdiGuiHandle content = service->getContentControl(getHandle());
    const float w0 = service->getBaseWidth(m_lines[0].getHandle());
    const float h0 = service->getBaseHeight(m_lines[0].getHandle());
    float first[3] = {0.0f, 0.0f, 0.0f};
    float second[3] = {0.0f, 0.0f, 0.0f};
    float last[3] = {0.0f, 0.0f, 0.0f};
    service->getPosition(m_lines[0].getHandle(), first);
    service->getPosition(m_lines[1].getHandle(), second);
    service->getPosition(m_lines[kLineCount - 1].getHandle(), last);
    m_leftMargin = first[0];
    m_topMargin = first[1];
    m_rightMargin = service->getBaseWidth(content) - (first[0] + w0);
    m_bottomMargin = service->getBaseHeight(content) - (last[1] + h0);
    m_lineGap = second[1] - (first[1] + h0);
}

void puiStateInfoInteractionSlot::setText(const char16_t* text)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    for (guiControlItem& line : m_lines)
        service->setVisible(line.getHandle(), false);
    // Lines end at CR LF pairs only; a lone CR or LF stays in its line.
    const char16_t* start = text ? text : u"";
    // A null or empty text still shows the first label, empty. Text after the fifth line is not
    // shown.
    for (int32_t index = 0; index < kLineCount; ++index)
    {
        const char16_t* end = start;
        while (*end && !(end[0] == u'\r' && end[1] == u'\n'))
            ++end;
        CommonCore::zdUniString piece;
        piece.copy(start, static_cast<uint32_t>(end - start));
        service->setTextWide(m_lines[index].getHandle(), piece.c_str() ? piece.c_str() : u"");
        service->setVisible(m_lines[index].getHandle(), true);
        if (!*end)
            break;
        start = end + 2;
    }
    const float lineHeight = service->getHeight(m_lines[0].getHandle());
    float widest = 0.0f;
    float total = 0.0f;
    for (guiControlItem& line : m_lines)
    {
        // Shown labels are contiguous from the first, so the first hidden one ends the sum.
        if (!service->isVisible(line.getHandle()))
            break;
        const float width = service->getTextLineWidth(line.getHandle(), 0);
        widest = width > widest ? width : widest;
        total += lineHeight + m_lineGap;
    }
    // The gap added after the last line is taken off again: two lines of 20 with a gap of 4 sum to
    // 48 and give 44.
    const float lines = total - m_lineGap > lineHeight ? total - m_lineGap : lineHeight;
    service->setSize(getHandle(), m_leftMargin + widest + m_rightMargin, m_bottomMargin + m_topMargin + lines);
}
} // namespace ZendelGame
