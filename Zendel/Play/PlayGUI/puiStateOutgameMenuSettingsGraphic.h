#pragma once
// puiStateOutgameMenuSettingsGraphic: the graphic settings of the PC (id 17):
// fullscreen, dynamic resolution, display resolution (from the host's list
// of modes, sorted once when the screen is made), shadows, SSAO, FXAA,
// particles and textures. Every change is previewed on the host at once; the
// settings manager takes them, and the display configuration is written, on
// a confirmed save, whose question warns of a restart when the texture
// quality changed.

#include "Common/CommonCore/zdVector.h"
#include "Interfaces/zdiGraphicSettings.h"
#include "Play/PlayGUI/puiResolution.h"
#include "Play/PlayGUI/puiStateOptions.h"

namespace ZendelGame
{
class puiStateOutgameMenuSettingsGraphic : public puiStateOptions
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 17;
    static constexpr const char* kSceneFile = "gui_outgame_settings_graphic.gui";
    static constexpr uint32_t kRowCount = 8;
    static constexpr uint32_t kDynamicResolutionRow = 1;
    static constexpr uint32_t kResolutionRow = 2;

    puiStateOutgameMenuSettingsGraphic();
    ~puiStateOutgameMenuSettingsGraphic() override;

    void load() override;
    void onMessage(const guiMessage& message) override;
    void startOpen() override;
    void onOpened() override;

    void showDescription(int32_t row) override;
    void applySettings() override;
    void commitSettings() override;
    void resetToDefaults() override;
    void revertSettings() override;
    void askSaveConfirmation() override;

    const Zendel::zdiGraphicSettings& getEditedSettings() const { return m_editedSettings; }
    const CommonCore::zdVector<puiResolution>& getResolutions() const { return m_resolutions; }

private:
    // The host's fullscreen flag into the edited settings.
    void readFullscreen();
    // Every row on its row control, shown.
    void bindAndShowRows();

    Zendel::zdiGraphicSettings m_openedSettings;
    Zendel::zdiGraphicSettings m_editedSettings;
    guiControlItem m_descriptionLabel;
    CommonCore::zdVector<puiResolution> m_resolutions;
    const char** m_resolutionLabels = nullptr;
};
} // namespace ZendelGame
