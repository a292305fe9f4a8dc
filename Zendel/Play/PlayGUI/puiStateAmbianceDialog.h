#pragma once
// puiStateAmbianceDialog: the lines of ambient dialogues over the HUD (id
// 95, "gui_ingame_dialog_ambiance.gui"), a child of the exploration overlay.
// It follows the latest ambient dialogue (else any playing dialogue of the
// world), shows each line in its own subtitles while it is spoken and looks
// for the next dialogue once the one followed has finished.

#include "Play/PlayGUI/puiStateDialogBase.h"

namespace ZendelGame
{
class puiStateAmbianceDialog : public puiStateDialogBase
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 95;
    static constexpr const char* kSceneFile = "gui_ingame_dialog_ambiance.gui";

    puiStateAmbianceDialog();

    void load() override;
    void onMessage(const guiMessage& message) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void onOpened() override;
    void updateOpen(const gcoFrameData* frame) override;
    void onClosed() override;
    void onInput(const gcoFrameData* frame) override;
    void resetScreen() override;

private:
    void processPendingEvents();
};
} // namespace ZendelGame
