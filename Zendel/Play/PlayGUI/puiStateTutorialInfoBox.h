#pragma once
// puiStateTutorialInfoBox: the modal box of one tutorial message (id 102, a
// child of the tutorial manager, the scene the message names). It opens and
// closes with its scene's "Open" and "Close" animations, holds a menu pause
// while open, and shows its close button only after a second, so that a
// player pressing on does not dismiss it unread. Closing asks the manager
// (82), and the manager hears when the box has closed (91).

#include "Game/GameGUI/guiControlItem.h"
#include "Play/PlayGUI/puiStateBoxBase.h"

namespace ZendelGame
{
class puiStateTutorialInfoBox : public puiStateBoxBase
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 102;
    static constexpr int32_t kClose = 0;
    static constexpr int32_t kManager = 101;
    static constexpr int32_t kCloseRequest = 82;
    static constexpr int32_t kClosed = 91;
    static constexpr float kCloseDelay = 1.0f;

    explicit puiStateTutorialInfoBox(const pliInfoMessage* message);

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

    float getCloseDelay() const { return m_closeDelay; }
    const guiControlItem& getCloseButton() const { return m_closeButton; }

private:
    void bindCloseButton();

    float m_closeDelay = kCloseDelay;
    guiControlItem m_closeButton;
};
} // namespace ZendelGame
