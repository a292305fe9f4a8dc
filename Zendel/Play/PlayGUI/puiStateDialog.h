#pragma once
// puiStateDialog: the dialogue layer of the cinematic screen (id 92), the
// scene "scn_dialog". It follows the cinematic dialogue player (a staged
// dialogue, else a following one), turns the sentence events the player
// posts naming itself into showing and hiding the subtitles, brings up the
// answer list when the line offers choices and hands the chosen answer back
// to the player (kind 12). It closes when the player has finished or has no
// line any more. Subtitles and answers take turns through its queue. With the
// game manager's reputation debug switch it writes, while the answers are
// up, what the focused answer changes in reputations and attitudes.

#include "Play/PlayGUI/puiStateDialogBase.h"

namespace ZendelGame
{
class puiStateDialogChoices;

class puiStateDialog : public puiStateDialogBase
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 92;
    static constexpr const char* kSceneFile = "gui_ingame_cinematic_dialog.gui";
    static constexpr int32_t kAnswerChosen = 12;

    puiStateDialog();

    void load() override;
    void onMessage(const guiMessage& message) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void onOpened() override;
    void updateOpen(const gcoFrameData* frame) override;
    void onClosed() override;
    void resetScreen() override;

    puiStateDialogChoices* getChoices() const { return m_choices; }
    bool areChoicesOffered() const { return m_choicesOffered; }
    const pliDialogNodeText* getCurrentNode() const { return m_currentNode; }

    // With the game manager's reputation debug switch on and the answers up:
    // the reputation and attitude changes of the focused answer's commands.
    void drawDebugView() const;

private:
    void processPendingEvents();
    // The panel is in the queue, open and not closing.
    bool isShowing(guiState* panel) const;

    puiStateDialogChoices* m_choices = nullptr;
    bool m_choicesOffered = false;
    const pliDialogNodeText* m_currentNode = nullptr;
};
} // namespace ZendelGame
