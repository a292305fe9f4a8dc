#pragma once
// puiStateCinematic: the full-screen frame of a cutscene (id 89, the control
// "scn_cinematic" of "gui_ingame_cinematic_dialog.gui"), the child of the
// in-game root that is on screen while the game type is CUTSCENE. It holds
// the picture sequences and the dialogue layer (opened while a cinematic
// dialogue player runs) and takes the skip key once the cutscene has run a
// second: the sentence of the dialogue is skipped (with the picture
// sequence's page), else the first cutscene asked to stop.

#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStateDialog;
class puiStateSequence2dManager;

class puiStateCinematic : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 89;
    static constexpr const char* kSceneFile = "gui_ingame_cinematic_dialog.gui";
    static constexpr int32_t kCutsceneSkip = 127;
    // Seconds of a cutscene before the skip key is taken.
    static constexpr float kSkipDelay = 1.0f;

    puiStateCinematic();

    void load() override;
    void onMessage(const guiMessage& message) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void onOpened() override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void onFrameHook(const gcoFrameData* frame) override;
    void onInput(const gcoFrameData* frame) override;

    puiStateDialog* getDialogScreen() const { return m_dialogScreen; }
    puiStateSequence2dManager* getSequenceManager() const { return m_sequenceManager; }
    float getSkipDelay() const { return m_skipDelay; }

private:
    puiStateDialog* m_dialogScreen = nullptr;
    Zendel::zdiGuiHandle m_frameControl = 0;
    puiStateSequence2dManager* m_sequenceManager = nullptr;
    float m_skipDelay = kSkipDelay;
};
} // namespace ZendelGame
