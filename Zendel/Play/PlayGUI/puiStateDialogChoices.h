#pragma once
// puiStateDialogChoices: the answers the dialogue offers (id 94, state name
// "puiStateChoice"), the scene "grp_dialog_answer": up to six buttons
// stacked from the bottom of the group upwards, each as tall as its text's
// lines (the big button visual from two lines on). Only the Choice children
// of the line whose conditions hold are offered, the first six of them; the
// part of an answer after a "|" is not shown. The answer chosen (the
// validate key on the focused one, or a click) goes back at once to the
// dialogue layer (kind 12 to 92, the answer's index among the line's
// children), then the list closes. While it is open the game camera holds
// still (mode 1) and on the PC with keyboard and mouse the pointer shows.

#include "Common/CommonCore/zdVector.h"
#include "Game/GameGUI/guiControlItem.h"
#include "Play/PlayGUI/puiListFocusController.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class pciDialogNodeWalker;
struct pliDialog;
struct pliDialogNodeText;

class puiStateDialogChoices : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 94;
    static constexpr int32_t kSlotCount = 6;
    // Depth of a dialogue path kept from the load.
    static constexpr int32_t kPathRoom = 32;
    static constexpr int32_t kNoSlot = 7;
    // Sent to the dialogue layer with the chosen answer's index.
    static constexpr int32_t kAnswerChosen = 12;
    static constexpr int32_t kAnswerValidate = 121;
    static constexpr const char* kVisualOneLine = "XuiButton_dialog_choice";
    static constexpr const char* kVisualTwoLines = "XuiButton_dialog_choice_big";

    struct AnswerSlot
    {
        guiControlItem button;
        guiControlItem label;
        bool used = false;
        int32_t answerIndex = -1;
    };

    puiStateDialogChoices();

    void load() override;
    void onMessage(const guiMessage& message) override;
    void onControlActivated(int32_t controlId) override;
    void onControlEvent(Zendel::zdiGuiHandle control, const Zendel::zdiGuiControlEvent* event, int32_t extra) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void onOpened() override;
    void updateOpen(const gcoFrameData* frame) override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void onInput(const gcoFrameData* frame) override;
    void resetScreen() override;

    // The walker through which the answers' conditions are tested, and the
    // line whose children are the answers.
    void setWalker(const pciDialogNodeWalker* walker, const pliDialogNodeText* node)
    {
        m_walker = walker;
        m_node = node;
    }
    void setDialog(const pliDialog* dialog) { m_dialog = dialog; }
    void setPlaceCursorOnOpen(bool on) { m_placeCursorOnOpen = on; }

    const AnswerSlot& getSlot(int32_t slot) const { return m_answers[slot]; }
    int32_t getCurrent() const { return m_current; }
    int32_t getAnswerCount() const { return m_answerCount; }
    float getBottom() const { return m_bottom; }
    float getGap() const { return m_gap; }
    float getLineHeight() const { return m_lineHeight; }

private:
    void refresh();
    // Lays the offered answers out; answers how many were.
    int32_t layout();
    bool canSelect(int32_t slot) const;
    void select(int32_t slot);
    void placeCursor();
    void releaseCursor();
    void setCameraMode(int32_t mode);
    int32_t slotOfControl(Zendel::zdiGuiHandle control) const;

    const pciDialogNodeWalker* m_walker = nullptr;
    const pliDialog* m_dialog = nullptr;
    const pliDialogNodeText* m_node = nullptr;
    AnswerSlot m_answers[kSlotCount];
    // The path of the answer being checked, kept for its room.
    CommonCore::zdVector<int32_t> m_answerPath;
    int32_t m_current = kNoSlot;
    float m_bottom = 0.0f;
    float m_gap = 10.0f;
    float m_lineHeight = 10.0f;
    int32_t m_answerCount = 0;
    puiListFocusController m_focusList;
    bool m_placeCursorOnOpen = false;
    // The menu cursor is asked for once however often it is placed, and
    // given back once.
    bool m_cursorRequested = false;
};
} // namespace ZendelGame
