/*
 * Finds a row's three labels once and writes to them later. bind searches the row's content
 * control and must come before setTexts, which skips a label that is not valid.
 */
#include "Play/PlayGUI/puiPlayerSlot.h"

#include "Game/GameGUI/guiGuiService.h"

namespace ZendelGame
{
void puiPlayerSlot::bind(Zendel::zdiGuiHandle row)
{
    setHandle(row);
    Zendel::zdiGuiService* service = guiGuiService();
    // Without a row, service or content control, all three handles become 0, which also drops the
    // labels of an earlier binding.
    const Zendel::zdiGuiHandle content = service && row ? service->getContentControl(row) : 0;
    m_nameLabel.setHandle(content ? service->findControl("lab_player_name", content) : 0);
    m_rankLabel.setHandle(content ? service->findControl("lab_player_rank", content) : 0);
    m_scoreLabel.setHandle(content ? service->findControl("lab_player_score", content) : 0);
}

void puiPlayerSlot::setTexts(const char16_t* name, const char16_t* rank, const char16_t* score)
{
    if (m_nameLabel.isValid())
        m_nameLabel.setTextWide(name);
    if (m_rankLabel.isValid())
        m_rankLabel.setTextWide(rank);
    if (m_scoreLabel.isValid())
        m_scoreLabel.setTextWide(score);
}
} // namespace ZendelGame
