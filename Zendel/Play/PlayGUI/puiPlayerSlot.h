#pragma once
// puiPlayerSlot: one visible row of the leaderboards ("but_entry_<i>") with
// the player's name, rank and score labels found inside it.

#include "Game/GameGUI/guiControlItem.h"

namespace ZendelGame
{
class puiPlayerSlot : public guiControlItem
{
public:
    // Binds the row control and its three labels.
    void bind(Zendel::zdiGuiHandle row);
    void setTexts(const char16_t* name, const char16_t* rank, const char16_t* score);

    const guiControlItem& getNameLabel() const { return m_nameLabel; }
    const guiControlItem& getRankLabel() const { return m_rankLabel; }
    const guiControlItem& getScoreLabel() const { return m_scoreLabel; }

private:
    guiControlItem m_nameLabel;
    guiControlItem m_rankLabel;
    guiControlItem m_scoreLabel;
};
} // namespace ZendelGame
