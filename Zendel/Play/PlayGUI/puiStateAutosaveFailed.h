#pragma once
// puiStateAutosaveFailed: opens when an autosave cannot be written because
// the storage device is full or unreachable (id 97, no scene). It asks in an
// OK/Cancel box whether to choose a device again (then the autosave is
// retried) or to go on without autosaving (then later autosave failures are
// not reported until a device is chosen again).

#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStateAutosaveFailed : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 97;

    puiStateAutosaveFailed();
    ~puiStateAutosaveFailed() override;

    // Opens the screen through the top state, then keeps why the autosave
    // failed (the device state: 1 full, 4 unreachable) and its kind.
    static void start(int32_t deviceState, int32_t saveKind);

    void load() override;
    void onMessage(const guiMessage& message) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void updateOpen(const gcoFrameData* frame) override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void onInput(const gcoFrameData* frame) override;

    // 0 asking, 1 waiting for the answer, 2 device selection running.
    int32_t getStep() const { return m_step; }

private:
    int32_t m_step = 0;
    int32_t m_deviceState = 0;
    int32_t m_saveKind = 0;
};
} // namespace ZendelGame
