/*
 * Translates between a width and height pair and an index into a shared list of modes, searched
 * afresh on each read.
 */
#include "Play/PlayGUI/puiResolutionOption.h"

namespace ZendelGame
{
int32_t puiResolutionOption::getValue()
{
    m_currentIndex = 0;
    if (!m_resolutionList || !m_widthTarget || !m_heightTarget)
        return 0;
    for (int32_t i = 0; i < m_resolutionList->getCount(); ++i)
    {
        const puiResolution& mode = (*m_resolutionList)[i];
        // The search does not stop at a match: with equal modes at 2 and 5 the answer is 5.
        if (mode.width() == *m_widthTarget && mode.height() == *m_heightTarget)
            m_currentIndex = i;
    }
    return m_currentIndex;
}

void puiResolutionOption::setValue(int32_t value)
{
    if (!m_resolutionList || !m_resolutionList->isIndexValid(value) || !m_widthTarget || !m_heightTarget)
        return;
    *m_widthTarget = (*m_resolutionList)[value].width();
    *m_heightTarget = (*m_resolutionList)[value].height();
    m_currentIndex = value;
}
} // namespace ZendelGame
