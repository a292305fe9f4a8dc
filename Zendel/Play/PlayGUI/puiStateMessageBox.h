#pragma once
// puiStateMessageBox: one of the top state's four message boxes (ids 5 to 8).
// A caller asks the top state to show a description in one of the layouts
// (1 OK, 2 OK/Cancel, 3 OK/Cancel with a 15-second countdown, 4 OK/Inventory,
// 5 Yes/No/Cancel, 6 Yes/No, 9 processing, 10 network, 11 network after
// 0.8 s, 12 processing after 5 s); the player's answer (0 closed, 1 OK,
// 2 Cancel, 3 Yes, 4 No, 6 Inventory) goes back as message kind 97 to the
// reply state with param1 the answer and param3 the box's id. Waiting
// layouts (9 to 12) are closed by their caller.

#include "Game/GameGUI/guiControlItem.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Play/PlayGUI/puiListFocusController.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiMessageBoxDesc;
class puiMessageBoxText;

class puiStateMessageBox : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr const char* kSceneFile = "gui_message_box.gui";
    static constexpr int32_t kLayoutCount = 12;
    // The most buttons a layout shows.
    static constexpr int32_t kButtonRoom = 3;
    static constexpr int32_t kAnswerKind = 97;
    static constexpr int32_t kNetworkBackKind = 98;
    static constexpr int32_t kCloseKind = 96;

    explicit puiStateMessageBox(int32_t id);

    void load() override;
    void onMessage(const guiMessage& message) override;
    void onControlActivated(int32_t controlId) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void onOpened() override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void onInput(const gcoFrameData* frame) override;
    void resetScreen() override;

    void fill(int32_t layout, const puiMessageBoxDesc& description, int32_t replyTarget);
    void answer(int32_t result);

    int32_t getLayout() const { return m_layout; }
    int32_t getReplyTarget() const { return m_replyTarget; }
    bool isPendingShow() const { return m_pendingShow; }
    bool isWaitingLayout() const { return m_layout >= 9 && m_layout <= 12; }
    void setDisplayOrder(int32_t order) { m_displayOrder = order; }

private:
    void setLabel(guiControlItem& label, const puiMessageBoxText& text);
    void showLayout();
    double elapsed() const;
    void reveal();

    guiControlItem m_box;
    float m_savedBoxSize[2] = {0.0f, 0.0f};
    float m_savedBoxPosition[3] = {0.0f, 0.0f, 0.0f};
    bool m_pendingShow = false;
    guiControlItem m_titleLabel;
    guiControlItem m_textLabel;
    guiSoundCue m_validateSound;
    guiSoundCue m_backSound;
    guiControlItem m_linesGroup;
    float m_savedLinesPosition[3] = {0.0f, 0.0f, 0.0f};
    guiControlItem m_lineLabels[10];
    guiControlItem m_layoutGroups[kLayoutCount];
    puiListFocusController m_focus;
    Zendel::zdiGuiHandle m_processingAnimation = 0;
    Zendel::zdiGuiHandle m_networkAnimation = 0;
    int32_t m_displayOrder = 10;
    int32_t m_layout = 0;
    int32_t m_replyTarget = 0;
    bool m_unanswerable = false;
    float m_openTime = 0.0f;
    bool m_filled = false;
};
} // namespace ZendelGame
