#pragma once
// puiStateOutgameMenuStart: the start screen (id 11), the first screen the
// player sees. It waits for validate or start on a controller (on the PC it
// takes controller 0 at once), makes that controller the player's input, has
// the platform choose the user, checks the save storage, loads and applies
// the user's settings, and then asks the top state for the main menu (12), or
// the start-up graphic settings (19) while the settings ask for them. Steps:
// 0 waiting for a press, 1 user selection, 2 storage check, 3 leading on.

#include "Game/GameGUI/guiControlItem.h"
#include "Interfaces/zdiAsyncService.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStateOutgameMenuStart : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 11;
    static constexpr const char* kSceneFile = "gui_outgame_start.gui";

    puiStateOutgameMenuStart();
    ~puiStateOutgameMenuStart() override;

    void load() override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void onOpened() override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void onInput(const gcoFrameData* frame) override;
    void resetScreen() override;

    void selectPlayer(int32_t controller);
    void startDeviceCheck();
    bool pollOperation(int32_t* result);
    int32_t getStep() const { return m_step; }

private:
    void releaseOperation();

    guiControlItem m_screenControl;
    guiControlItem m_pressGroup;
    Zendel::zdiAsyncHandle m_operation = Zendel::kNoAsyncHandle;
    int32_t m_step = 0;
    bool m_hasPressPrompt = true;
};
} // namespace ZendelGame
