#pragma once
// puiStateInputPlayerTarget: the marker in the world under the target the
// controlled character has locked (id 76). It has no scene: each open frame
// it places the marker at the locked target (raised a little) or hides it
// when there is none; the marker object is made on first need and released
// when the screen starts to close.

#include "Play/PlayGUI/puiSelectionMarker.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStateInputPlayerTarget : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 76;
    static constexpr float kMarkerHeight = 25.0f;

    puiStateInputPlayerTarget();
    ~puiStateInputPlayerTarget() override;

    void load() override;
    void updateOpening(const gcoFrameData* frame) override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onFrameHook(const gcoFrameData* frame) override;

    const puiSelectionMarker& getMarker() const { return m_marker; }

private:
    puiSelectionMarker m_marker;
};
} // namespace ZendelGame
