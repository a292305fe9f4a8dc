#pragma once
// puiStateSequence2d: one picture sequence on screen (id 91), a drawn
// illustration whose scene plays its own timeline on the control
// "scn_sequence2d": "start" when it opens, "end" when it is closed before the
// end, "skip_N" to jump to the part told by the Nth sentence, "stop" when no
// such part exists. It closes itself as soon as the control plays nothing.
// While it shows, the mixer's picture-sequence state is on. Made by the
// sequence manager, one per entry of the picture-sequence library.

#include "Common/CommonCore/zdString.h"
#include "Game/GameGUI/guiState.h"

namespace ZendelGame
{
class puiStateSequence2d : public guiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 91;
    static constexpr const char* kControlName = "scn_sequence2d";

    explicit puiStateSequence2d(const char* sequenceName);
    ~puiStateSequence2d() override;

    void load() override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void onOpened() override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;

    // Plays "start" again, unless the sequence is closing.
    void restart();
    // Jumps to the part of page `page` ("skip_" + page); without such a part
    // the sequence stops and closes. False when it did not jump (or the
    // sequence ignores skips).
    bool skipTo(int32_t page);

    const char* getSequenceName() const { return m_sequenceName.c_str() ? m_sequenceName.c_str() : ""; }
    Zendel::zdiGuiHandle getSequenceControl() const { return m_sequenceControl; }
    bool isIgnoringSkip() const { return m_ignoreSkip; }
    bool hasEnded() const { return m_ended; }

private:
    void play(const char* animation) const;
    bool isControlAnimating() const;

    Zendel::zdiGuiHandle m_sequenceControl = 0;
    CommonCore::zdString m_sequenceName;
    bool m_ignoreSkip = false;
    bool m_ended = false;
};
} // namespace ZendelGame
