#pragma once
// puiStateQuickLoad: loads the quicksave when the player presses the
// quick-load key during exploration (id 98, "gui_ingame_quickload.gui"). A
// plain state of the tree: it posts no host events. Its scene shows only
// when the load fails, for at least three seconds; a loaded save goes to the
// session manager, which replaces the running game.

#include "Game/GameGUI/guiState.h"
#include "Interfaces/zdiSceneTypes.h"
#include "Play/PlayGUI/puiSaveDataLoad.h"

namespace ZendelGame
{
class puiStateQuickLoad : public guiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 98;
    static constexpr const char* kSceneFile = "gui_ingame_quickload.gui";
    // The exploration overlay's quick-load request.
    static constexpr int32_t kQuickLoadKind = 18;

    puiStateQuickLoad();
    ~puiStateQuickLoad() override;

    void load() override;
    void onMessage(const guiMessage& message) override;
    void onMessageWhileClosed(const guiMessage& message) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;

    // 0 idle, 1 requested, 2 loading, 3 failed.
    int32_t getQuickState() const { return m_quickState; }

private:
    int32_t m_quickState = 0;
    double m_failTime = 0.0;
    puiSaveDataLoad m_load;
    int32_t m_waitBoxId = 0;
};
} // namespace ZendelGame
