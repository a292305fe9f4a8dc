#pragma once
// puiStateAutosave: carries out the game's automatic saves and the player's
// quicksave (id 96, "gui_ingame_autosave.gui"), with a small saving
// indicator that shows a text only when something goes wrong. It takes its
// requests while closed (kind 14 from the game state, 15 from the session
// manager after a level load, 16 from the autosave-failed screen's retry, 17
// the quicksave) and opens itself to run them. A full or unreachable device
// opens the autosave-failed screen unless the player chose to go on without
// autosaving.

#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStateAutosave : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 96;
    static constexpr const char* kSceneFile = "gui_ingame_autosave.gui";
    static constexpr int32_t kAutosaveKind = 14;
    static constexpr int32_t kDelayedAutosaveKind = 15;
    static constexpr int32_t kRetriedAutosaveKind = 16;
    static constexpr int32_t kQuicksaveKind = 17;

    // 0 autosave asked by the game, 1 after a delay, 2 without delay, 3 quicksave.
    enum SaveKind : int32_t
    {
        Autosave = 0,
        DelayedAutosave = 1,
        RetriedAutosave = 2,
        Quicksave = 3,
    };

    puiStateAutosave();
    ~puiStateAutosave() override;

    void load() override;
    void onMessage(const guiMessage& message) override;
    void onMessageWhileClosed(const guiMessage& message) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void onOpened() override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void onInput(const gcoFrameData* frame) override;

    // 0 idle, 1 waiting to start, 2 saving, 3 showing the outcome.
    int32_t getPhase() const { return m_savePhase; }
    int32_t getSaveKind() const { return m_saveKind; }

private:
    bool maySave() const;
    bool startSave();
    void refused();
    double hostTime() const;

    Zendel::zdiGuiHandle m_savingLabel = 0;
    Zendel::zdiGuiHandle m_savingAnimation = 0;
    int32_t m_savePhase = 0;
    int32_t m_saveKind = Autosave;
    bool m_quicksaveRunning = false;
    float m_delay = 0.0f;
    int32_t m_saveResult = 0;
    bool m_saveDone = false;
    bool m_failureShown = false;
    double m_outcomeTime = 0.0;
};
} // namespace ZendelGame
