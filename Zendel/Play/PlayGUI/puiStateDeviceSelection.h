#pragma once
// puiStateDeviceSelection: leads the player through the platform's choice of
// a storage device (id 9, no scene): the host's device dialog, a waiting box
// while the device is opened, then the message boxes for a declined, full or
// disconnected device and, when asked, the warning that autosaves will be
// overwritten. It closes itself when done; callers wait for it to be no
// longer open and then read the device status from the save service.

#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStateDeviceSelection : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 9;

    puiStateDeviceSelection();
    ~puiStateDeviceSelection() override;

    // Opens the screen through the top state, then takes the caller's
    // parameters. force asks even when a device is chosen; change is a
    // change asked by the player (declining it is no failure);
    // warnDisconnected reports a device that is not reachable;
    // warnOverwriteAutosaves asks before a device with autosaves is used;
    // deviceKind is what the device's state is checked for.
    static void start(bool force, bool change, bool warnDisconnected, bool warnOverwriteAutosaves, int32_t deviceKind);

    void load() override;
    void onMessage(const guiMessage& message) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void updateOpen(const gcoFrameData* frame) override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void onInput(const gcoFrameData* frame) override;

    int32_t getStep() const { return m_step; }

private:
    void runStep();

    int32_t m_step = 0;
    bool m_force = false;
    bool m_change = false;
    bool m_warnDisconnected = true;
    bool m_warnOverwriteAutosaves = false;
    int32_t m_deviceKind = 0;
    uint32_t m_deviceOp = 0;
    int32_t m_waitBoxId = 0;
    int32_t m_messageBoxId = 0;
};
} // namespace ZendelGame
