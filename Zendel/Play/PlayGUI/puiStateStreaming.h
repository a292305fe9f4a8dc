#pragma once
// puiStateStreaming: the small waiting animation (id 32,
// "gui_streaming_screen.gui") shown while the host streams data in. The GUI
// manager opens and closes it each frame after the frame record's streaming
// flag.

#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStateStreaming : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 32;
    static constexpr const char* kSceneFile = "gui_streaming_screen.gui";

    puiStateStreaming();
    ~puiStateStreaming() override;

    void load() override;
    void updateOpening(const gcoFrameData* frame) override;
    void updateOpen(const gcoFrameData* frame) override;
    void updateClosing(const gcoFrameData* frame) override;

private:
    Zendel::zdiGuiHandle m_animation = 0;
};
} // namespace ZendelGame
