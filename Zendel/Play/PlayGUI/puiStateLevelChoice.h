#pragma once
// puiStateLevelChoice: the list of the level-choice library's levels (id 31,
// "gui_level_choice.gui"). The chosen level starts as a new game at its start
// point; with a single level it is chosen at once. Cancelling during a game
// session returns to the game.

#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStateLevelChoice : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 31;
    static constexpr const char* kSceneFile = "gui_level_choice.gui";
    static constexpr int32_t kMaxLevels = 35;

    // Reads the number of levels of the library loaded now.
    puiStateLevelChoice();
    ~puiStateLevelChoice() override;

    void load() override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void updateOpen(const gcoFrameData* frame) override;
    void updateClosing(const gcoFrameData* frame) override;
    void onInput(const gcoFrameData* frame) override;

    // Highlights the level (the last one for an index beyond it).
    void select(int32_t index);
    int32_t getCurrent() const { return m_current; }
    int32_t getLevelCount() const { return m_levelCount; }

private:
    int32_t m_current = 0;
    float m_repeatTimer = 0.0f;
    int32_t m_levelCount = 0;
    bool m_validated = false;
    Zendel::zdiGuiHandle m_labels[kMaxLevels] = {};
};
} // namespace ZendelGame
