#pragma once
// puiStateOutgameMenuSettings: the gameplay settings (id 16): difficulty,
// tutorial, subtitles, interface control mode and vibrations, edited on a
// copy of the settings manager's game options. The control mode is applied
// live; the rest reaches the game only on a confirmed save. The screen lays
// its rows out itself: the control-mode row exists on the PC only, and the
// difficulty can be changed only from a game suspended under the menus.

#include "Play/PlayGUI/puiStateOptions.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"

namespace ZendelGame
{
class puiStateOutgameMenuSettings : public puiStateOptions
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 16;
    static constexpr const char* kSceneFile = "gui_outgame_settings.gui";
    static constexpr uint32_t kRowCount = 5;
    static constexpr uint32_t kDifficultyRow = 0;
    static constexpr uint32_t kControlModeRow = 3;
    // The rows' spacing and the screen height the block is centred in.
    static constexpr float kRowSpacing = 50.0f;
    static constexpr float kScreenHeight = 720.0f;

    puiStateOutgameMenuSettings();

    void load() override;
    void onMessage(const guiMessage& message) override;
    void startOpen() override;

    void refreshAvailability() override;
    void showDescription(int32_t row) override;
    void applySettings() override;
    void commitSettings() override;
    void resetToDefaults() override;
    void revertSettings() override;

    // Places the rows that apply and centres title, rows and description.
    void layoutRows();

    const pgmGameSettingsManager::GameOptions& getEditedSettings() const { return m_editedSettings; }

private:
    guiControlItem m_descriptionLabel;
    guiControlItem m_titlePanel;
    guiControlItem m_rowPanel;
    guiControlItem m_descriptionPanel;
    pgmGameSettingsManager::GameOptions m_openedSettings = {};
    pgmGameSettingsManager::GameOptions m_editedSettings = {};
    int32_t m_rememberedFocus = 0;
};
} // namespace ZendelGame
