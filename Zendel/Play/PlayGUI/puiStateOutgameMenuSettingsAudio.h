#pragma once
// puiStateOutgameMenuSettingsAudio: the four volumes (id 20): master,
// effects, music and dialogue, each a slider of 0 to 100 in steps of 10 over
// a copy of the settings manager's volumes. Every step is heard at once;
// back puts the volumes in force at the opening back.

#include "Play/PlayGUI/puiStateOptions.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"

namespace ZendelGame
{
class puiStateOutgameMenuSettingsAudio : public puiStateOptions
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 20;
    static constexpr const char* kSceneFile = "gui_outgame_settings_audio.gui";
    static constexpr uint32_t kRowCount = 4;

    puiStateOutgameMenuSettingsAudio();

    // Exported: a host may load the audio screen by itself.
    ZD_EXPORT void load() override;
    void startOpen() override;

    void showDescription(int32_t row) override;
    void applySettings() override;
    void commitSettings() override;
    void resetToDefaults() override;
    void revertSettings() override;

    const pgmGameSettingsManager::AudioVolumes& getEditedVolumes() const { return m_editedVolumes; }

private:
    guiControlItem m_descriptionLabel;
    pgmGameSettingsManager::AudioVolumes m_openedVolumes = {};
    pgmGameSettingsManager::AudioVolumes m_editedVolumes = {};
};
} // namespace ZendelGame
