#pragma once
// puiStateOutgameMenuSettingsBrightness: one brightness slider (id 18). The
// slider edits a fraction f of 0 to 1; the gamma is 0.7 + 0.6 f, previewed on
// the host at once and handed to the settings manager on a confirmed save.

#include "Interfaces/zdiGraphicSettings.h"
#include "Play/PlayGUI/puiStateOptions.h"

namespace ZendelGame
{
class puiStateOutgameMenuSettingsBrightness : public puiStateOptions
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 18;
    static constexpr const char* kSceneFile = "gui_outgame_settings_brightness.gui";

    // The brightness mapping shared with the start-up calibration: f is
    // clamped to 0-1 both ways, so f = 0.5 gives exactly 1.0.
    static float gammaFromFraction(float fraction);
    static float fractionFromGamma(float gamma);

    puiStateOutgameMenuSettingsBrightness();

    void load() override;
    void onMessage(const guiMessage& message) override;
    void startOpen() override;
    void onOpened() override;
    void updateOpen(const gcoFrameData* frame) override;

    void showDescription(int32_t row) override;
    void applySettings() override;
    void commitSettings() override;
    void resetToDefaults() override;
    void revertSettings() override;

    const Zendel::zdiGraphicSettings& getEditedSettings() const { return m_editedSettings; }
    float getBrightnessFraction() const { return m_brightnessFraction; }

private:
    void bindAndShowRow();

    Zendel::zdiGraphicSettings m_openedSettings;
    Zendel::zdiGraphicSettings m_editedSettings;
    float m_brightnessFraction = 1.0f;
    guiControlItem m_descriptionLabel;
};
} // namespace ZendelGame
