#pragma once
// puiStateInGameExplore: the exploration overlay (id 75), the root of the HUD.
// It has no scene of its own: it owns the HUD screens, opens the ones that
// are always there, closes the interaction prompts while a fight runs and
// opens them again after it, and is the screen through which the player's
// input reaches the controlled character. It also turns the tactical-pause,
// quick-map, quick-save and quick-load keys into screen changes.

#include "Game/GameGUI/guiChildStateQueue.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStateInGameExplore : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 75;
    // The HUD screens, by id.
    static constexpr int32_t kTargetSelection = 76;
    static constexpr int32_t kSkillInfo = 37;
    static constexpr int32_t kFightHud = 77;
    static constexpr int32_t kAmbiance = 95;
    static constexpr int32_t kTutorials = 101;
    static constexpr int32_t kInteractions = 33;
    static constexpr int32_t kLoot = 44;
    static constexpr int32_t kActivePause = 88;
    static constexpr int32_t kQuickMap = 68;
    // The screens of the quick save and the quick load, and what they are sent.
    static constexpr int32_t kAutosave = 96;
    static constexpr int32_t kQuickLoad = 98;
    static constexpr int32_t kQuickSaveMessage = 17;
    static constexpr int32_t kQuickLoadMessage = 18;

    puiStateInGameExplore();

    void load() override;
    void onMessage(const guiMessage& message) override;
    void onMessageWhileClosed(const guiMessage& message) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void onFrameHook(const gcoFrameData* frame) override;
    void onInput(const gcoFrameData* frame) override;

    guiChildStateQueue& getQueue() { return m_queue; }
    bool isQuickMapLatched() const { return m_quickMapLatched; }

private:
    void openChild(int32_t id);
    void closeChild(int32_t id);
    bool isChildOpen(int32_t id) const;
    void updateQuickMap();

    bool m_quickMapLatched = false;
    guiState* m_reopenActivePause = nullptr;
    guiChildStateQueue m_queue;
};
} // namespace ZendelGame
