/*
 * Translates between a stored difficulty and the index of a menu choice. The host's game mode
 * picks the table at each read and write, so an index holds just for the mode it was read in:
 * index 0 stores 1 in mode 4, but 0 otherwise.
 */
#include "Play/PlayGUI/puiDifficultyOption.h"

#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
namespace
{
constexpr int32_t kShortListGameMode = 4;
constexpr int32_t kMediumDifficulty = 1;
} // namespace

bool puiDifficultyOption::isShortMode()
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    // Without a host the full list applies.
    return host && host->getGameMode() == kShortListGameMode;
}

const puiDifficultyOption::Choice* puiDifficultyOption::choices(int32_t& count)
{
    if (isShortMode())
    {
        count = kShortChoiceCount;
        return kShortChoices;
    }
    count = kFullChoiceCount;
    return kFullChoices;
}

puiDifficultyOption::puiDifficultyOption(int32_t* target) : m_target(target) { choices(m_choiceCount); }

int32_t puiDifficultyOption::getValue()
{
    const Choice* list = choices(m_choiceCount);
    const int32_t stored = m_target ? *m_target : kMediumDifficulty;
    int32_t medium = 0;
    for (int32_t i = 0; i < m_choiceCount; ++i)
    {
        if (list[i].value == stored)
            return i;
        if (list[i].value == kMediumDifficulty)
            medium = i;
    }
    // A stored 0 in mode 4 matches no entry and gives index 0, medium's place there; in the full
    // list an unknown value gives 1.
    return medium;
}

void puiDifficultyOption::setValue(int32_t value)
{
    const Choice* list = choices(m_choiceCount);
    // An index outside the list is no choice: the stored value stays.
    if (m_target && value >= 0 && value < m_choiceCount)
        *m_target = list[value].value;
}
} // namespace ZendelGame
