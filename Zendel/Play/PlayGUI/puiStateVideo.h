#pragma once
// puiStateVideo: the full-screen video before the level choice (id 30, no
// scene). It plays "video_01" through the host's video service and moves on
// to the level-choice screen (31) when the video is over or the player
// skips it.

#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStateVideo : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 30;
    static constexpr int32_t kLevelChoice = 31;
    static constexpr const char* kVideo = "video_01";

    puiStateVideo();

    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void updateOpen(const gcoFrameData* frame) override;
    void updateClosing(const gcoFrameData* frame) override;
    void onInput(const gcoFrameData* frame) override;

private:
    void finish();
};
} // namespace ZendelGame
