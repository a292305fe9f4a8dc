#pragma once
// puiStateQuickInfos: the banner of the game's short notifications (id 34,
// "gui_ingame_quick_infos.gui"). The game queues them in the game state
// (pgmGAcGameState::addQuickInfo); this screen shows the first one with an
// "Enter" animation, keeps it for its info message's display time and lets
// it go with "Leave", and only then removes it from the game state, so that
// a save keeps the message on screen. Message 94 parks the banner (hidden,
// its remaining time kept) until message 95.

#include "Game/GameGUI/guiControlItem.h"
#include "Play/PlayGUI/puiState.h"

namespace CommonCore
{
class zdUniString;
}

namespace ZendelGame
{
struct pgmQuickInfo;
class puiComposedText;
struct pliInfoMessage;

class puiStateQuickInfos : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 34;
    static constexpr const char* kSceneFile = "gui_ingame_quick_infos.gui";
    static constexpr int32_t kPark = 94;
    static constexpr int32_t kUnpark = 95;

    enum Step : int32_t
    {
        IDLE = 0,
        ENTERING = 1,
        SHOWN = 2,
        LEAVING = 3,
        PARKED = 4,
    };

    puiStateQuickInfos();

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
    void resetScreen() override;

    int32_t getStep() const { return m_step; }
    float getRemaining() const { return m_remaining; }
    bool isParked() const { return m_parked; }
    const guiControlItem& getBanner() const { return m_banner; }

private:
    void handleMessage(const guiMessage& message);
    void showScene(bool shown);
    // Composes the text of a quick info; false when nothing is to be shown.
    void composeText(const pgmQuickInfo& info, const pliInfoMessage& message, puiComposedText& text) const;
    void startMessage(const pgmQuickInfo& info, const pliInfoMessage& message);
    void fitGradients(Zendel::zdiGuiHandle content, const char16_t* text);
    bool isBannerAnimating() const;

    guiControlItem m_banner;
    int32_t m_step = IDLE;
    float m_remaining = 0.0f;
    bool m_parked = false;
};
} // namespace ZendelGame
