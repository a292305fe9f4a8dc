#pragma once
// puiStateOutgameMenuSettingsGraphicStart: the brightness calibration shown
// once, before the main menu, at the first start (id 19). The player sets
// the brightness on one slider and validates; the screen hands the settings
// to the settings manager, clears the first-start flag, saves the profile
// itself (a saving box, an error box when the save fails) and goes on to the
// main menu. It cannot be left any other way.

#include "Interfaces/zdiAsyncService.h"
#include "Interfaces/zdiGraphicSettings.h"
#include "Play/PlayGUI/puiSettingsSliderButtonsSlot.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStateOutgameMenuSettingsGraphicStart : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 19;
    static constexpr const char* kSceneFile = "gui_outgame_settings_graphic_start.gui";
    static constexpr int32_t kValidate = 1;

    enum Step : int32_t
    {
        Editing = 0,
        Saving = 1,
        ErrorShown = 2,
        Leaving = 3,
    };

    puiStateOutgameMenuSettingsGraphicStart();

    void load() override;
    void onMessage(const guiMessage& message) override;
    void onControlActivated(int32_t controlId) override;
    void onControlEvent(Zendel::zdiGuiHandle control, const Zendel::zdiGuiControlEvent* event, int32_t extra) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void onOpened() override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void onInput(const gcoFrameData* frame) override;
    void resetScreen() override;

    int32_t getStep() const { return m_step; }
    const puiSettingsSliderButtonsSlot& getRow() const { return m_row; }
    const Zendel::zdiGraphicSettings& getSettings() const { return m_settings; }

private:
    void bindRow();
    void preview();
    void showSavingBox();
    void showErrorBox();

    Zendel::zdiGraphicSettings m_settings;
    float m_brightnessFraction = 1.0f;
    puiSettingsSliderButtonsSlot m_row;
    int32_t m_savingBoxId = 0;
    int32_t m_errorBoxId = 0;
    Zendel::zdiAsyncHandle m_saveOperation = Zendel::kNoAsyncHandle;
    int32_t m_step = Editing;
    double m_savingShownTime = 0.0;
    // The failed save's result, kept for its error box once the handle is released.
    int32_t m_saveResult = 0;
};
} // namespace ZendelGame
