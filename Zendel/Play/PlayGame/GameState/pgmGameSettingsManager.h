#pragma once
// The game settings manager: the player's profile settings and the graphic
// quality.
//
// A singleton of the game data object (registered name "GameSettingsManager").
// It loads the settings record from the current user's profile (defaults when
// it is missing or damaged), hands each part to the host and answers the
// screens that edit it. Saving is the options screens' business; they store
// the record through storeProfileSettings.

#include "Game/GameCore/gcoSingleton.h"
#include "Play/PlayGame/GameState/pgmGameSettingsRecord.h"

namespace ZendelGame
{
class pgmGameSettingsManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pgmGameSettingsManager)

public:
    using GameOptions = int32_t[pgmGameOptionCount];
    using AudioVolumes = float[pgmVolumeCount];

    // The defaults of the record (no quality detection), resolution 720 by 0.
    pgmGameSettingsManager();

    bool copyInto(gcoGameObject* target) const override;
    void onGameEvent(const gcoGameEvent* event) override;

    // The instance while the host answers valid, null otherwise.
    static pgmGameSettingsManager* getInstanceGuarded() { return getInstance(); }

    // The current record. The first-start screen clears its flag; the
    // character code reads the control options from it.
    pgmGameSettingsRecord& getSettings() { return m_settings; }
    const pgmGameSettingsRecord& getSettings() const { return m_settings; }

    // Takes the current user's stored record, or the defaults when none is
    // stored or it has another tag or size; with a platform quality preset the
    // graphic part is detected again. Changes no host state.
    void loadProfileSettings();
    // Stores the record's 108 bytes in the current user's profile; false
    // without a platform service.
    bool storeProfileSettings() const;
    // Game options, then audio volumes, then graphic settings.
    void applySettings();

    void applyGameOptions(const GameOptions& options);
    void applyAudioVolumes(const AudioVolumes& volumes);
    void setControlOptions(float sensitivity, pgmEControlSettingYAxis yAxis);
    // Hands the settings to the host's renderer; stores them in the record only
    // when it accepts them, and answers what it answered.
    bool applyGraphicSettings(const Zendel::zdiGraphicSettings& settings);

    void getDefaultGameOptions(GameOptions& options) const;
    void getDefaultControlOptions(float& sensitivity, pgmEControlSettingYAxis& yAxis) const;
    // A complete default record, with quality detection.
    void makeDefaultSettings(pgmGameSettingsRecord& record) const;

    bool isAutosaveFailureIgnored() const { return m_autosaveFailureIgnored; }
    void setAutosaveFailureIgnored(bool ignored) { m_autosaveFailureIgnored = ignored; }

private:
    pgmGameSettingsRecord m_settings;
    bool m_autosaveFailureIgnored = false;
};
} // namespace ZendelGame
