#pragma once
// puiStateDialogSubtitles: the line being spoken and its speaker's name (id
// 93), the scene "grp_subtitles" of the file its owner names. The dialogue
// layer of the cinematic screen and the ambiance lines each own one. A line
// without a text ("#EMPTY", an empty text or one holding "@NULL") closes it
// at once. The line shows only while the subtitles setting is on and the
// tactical pause is off; it comes back when the pause ends.

#include "Common/CommonCore/zdString.h"
#include "Game/GameGUI/guiControlItem.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
struct pliDialog;
struct pliDialogNodeText;

class puiStateDialogSubtitles : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 93;

    puiStateDialogSubtitles();

    void load() override;
    void onMessage(const guiMessage& message) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void onOpened() override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void resetScreen() override;

    // The file whose scene "grp_subtitles" is used; set before load.
    void setGuiFile(const char* file) { m_guiFile = file; }
    void setNode(const pliDialogNodeText* node) { m_node = node; }
    // The dialogue whose speakers are consulted; the speaker's name shows
    // for a line of a dialogue.
    void setDialog(const pliDialog* dialog)
    {
        m_dialog = dialog;
        m_showName = dialog != nullptr;
    }

    bool isEnabled() const { return m_enabled; }
    bool hasText() const { return m_hasText; }
    const pliDialogNodeText* getNode() const { return m_node; }

private:
    // Puts the line and its speaker on the scene; requests the close for a
    // line without a text.
    void fill();
    // Shows the bottom group while subtitles may show and there is a line.
    void applyVisibility();

    bool m_enabled = true;
    const pliDialogNodeText* m_node = nullptr;
    const pliDialog* m_dialog = nullptr;
    guiControlItem m_textLabel;
    guiControlItem m_nameLabel;
    guiControlItem m_nameBack;
    guiControlItem m_bottomGroup;
    bool m_hasText = false;
    CommonCore::zdString m_guiFile;
    bool m_showName = true;
};
} // namespace ZendelGame
