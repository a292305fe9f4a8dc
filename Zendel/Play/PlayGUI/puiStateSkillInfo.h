#pragma once
// puiStateSkillInfo: the prompt to skip an action (id 37). While a player
// character performs an action that may be skipped (hiding or finishing off
// a corpse, crossing an object during its cutscene), the prompt shows after
// one second; the skip key fades the screen out and in and skips the action
// halfway through the fade. The first player character with such an action
// is the one prompted for and skipped.

#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStateSkillInfo : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 37;
    static constexpr const char* kSceneFile = "gui_ingame_skill_info.gui";
    static constexpr int32_t kSkillSkip = 49;
    // Seconds of skippable action before the prompt shows.
    static constexpr float kShowDelay = 1.0f;
    // Seconds of fade before the skip: a crossing, any other action.
    static constexpr float kCrossSkipTime = 0.25f;
    static constexpr float kSkipTime = 0.5f;

    puiStateSkillInfo();

    void load() override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void updateOpen(const gcoFrameData* frame) override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;

    float getShowDelay() const { return m_showDelay; }
    float getSkipTimer() const { return m_skipTimer; }

private:
    void showPrompt(bool shown);

    float m_showDelay = kShowDelay;
    float m_skipTimer = 0.0f;
};
} // namespace ZendelGame
