#pragma once
// puiStateInGameMapPage: the common part of the two ways into the map (the
// book's map tab and the exploration overlay's quick map). Neither has a
// scene: opening one asks the in-game root to bring up the map manager in
// the page's mode (message 26), closing it takes the map manager down (27),
// so the map is on screen exactly while one of them is open.

#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStateInGameMapPage : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kInGameRoot = 36;
    static constexpr int32_t kOpenMap = 26;
    static constexpr int32_t kCloseMap = 27;

    void load() override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onInput(const gcoFrameData* frame) override;
    void onControlActivated(int32_t controlId) override;

    bool isQuickMode() const { return m_quick; }

protected:
    puiStateInGameMapPage(const char* name, int32_t id, bool quick) : puiState(name, id), m_quick(quick) {}

private:
    bool m_quick;
};
} // namespace ZendelGame
