#pragma once
// puiDifficultyOption: the difficulty as the index of a choice. In the host's
// game mode 4 the choices are medium, hard and extreme; otherwise easy comes
// first. A stored difficulty that is not among the choices shows as medium.

#include "Play/PlayGUI/puiSettingOption.h"

namespace ZendelGame
{
class puiDifficultyOption : public puiSettingOption
{
public:
    struct Choice
    {
        int32_t value;
        const char* textKey;
    };
    static constexpr int32_t kShortChoiceCount = 3;
    static constexpr int32_t kFullChoiceCount = 4;
    static constexpr Choice kShortChoices[kShortChoiceCount] = {{1, "#GUI_OUTGAME_MENU_SETTINGS_DIFFICULTY_MEDIUM"},
                                                                {2, "#GUI_OUTGAME_MENU_SETTINGS_DIFFICULTY_HARD"},
                                                                {3, "#GUI_OUTGAME_MENU_SETTINGS_DIFFICULTY_EXTREME"}};
    static constexpr Choice kFullChoices[kFullChoiceCount] = {{0, "#GUI_OUTGAME_MENU_SETTINGS_DIFFICULTY_EASY"},
                                                              {1, "#GUI_OUTGAME_MENU_SETTINGS_DIFFICULTY_MEDIUM"},
                                                              {2, "#GUI_OUTGAME_MENU_SETTINGS_DIFFICULTY_HARD"},
                                                              {3, "#GUI_OUTGAME_MENU_SETTINGS_DIFFICULTY_EXTREME"}};

    explicit puiDifficultyOption(int32_t* target);

    int32_t getValue() override;
    void setValue(int32_t value) override;
    int32_t getChoiceCount() const { return m_choiceCount; }

    // The host's game mode that offers the short list.
    static bool isShortMode();

private:
    // The choices of the host's current game mode; count answers their number.
    static const Choice* choices(int32_t& count);

    int32_t* m_target = nullptr;
    int32_t m_choiceCount = kFullChoiceCount;
};
} // namespace ZendelGame
