/*
 * Holds one settings record in memory and moves it between the current user's profile and the
 * host. loadProfileSettings only fills the record, applySettings then pushes its parts to the
 * host, and storeProfileSettings hands the whole record back to the platform. Defaults start from
 * the record's own initialisers and are then adjusted by what the device and platform services
 * report. Services are fetched anew at each use and may be absent, in which case the step that
 * needs them is skipped or a fixed default is used.
 */
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"

#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"

#include "Interfaces/zdiDeviceService.h"
#include "Interfaces/zdiGraphicSettingsService.h"
#include "Interfaces/zdiGuiService.h"
#include "Interfaces/zdiPlatformService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/GameState/pgmSGraphicSettings.h"

#include <cstring>

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kGameSettingsManagerFactoryLine = 14;
constexpr uint32_t kGameSettingsManagerDestroyInstanceLine = 188;
} // namespace

GCO_DEFINE_SINGLETON(pgmGameSettingsManager, gcoManager, "GameSettingsManager", "PlayGame\\pgmGameSettingsManager",
                     kGameSettingsManagerFactoryLine, "playgame\\pgmGameSettingsManager",
                     kGameSettingsManagerDestroyInstanceLine)

namespace
{
Zendel::zdiPlatformService* gameSettingsManagerPlatformService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPlatformService);
}

Zendel::zdiGraphicSettingsService* gameSettingsManagerGraphicService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getGraphicSettingsService);
}

// Pointer control only when a device service exists and favours it.
int32_t defaultControlMode()
{
    Zendel::zdiDeviceService* devices = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDeviceService);
    return devices && devices->prefersPointerControl() ? 1 : 0;
}
} // namespace

pgmGameSettingsManager::pgmGameSettingsManager()
{
    // These two values differ from the record's initialisers, and they last only until
    // loadProfileSettings replaces the whole record.
    m_settings.gameOptions[pgmGameOptionControlMode] = defaultControlMode();
    m_settings.resolution.first = 720;
}

// Refuses every copy, so the settings stay with this one instance.
bool pgmGameSettingsManager::copyInto(gcoGameObject*) const { return false; }

void pgmGameSettingsManager::onGameEvent(const gcoGameEvent*) {}

void pgmGameSettingsManager::getDefaultGameOptions(GameOptions& options) const
{
    const pgmGameSettingsRecord defaults;
    // The parameter is a reference to an array, so sizeof gives all 28 bytes (seven options of
    // four bytes); with a pointer parameter it would give the size of the pointer.
    std::memcpy(options, defaults.gameOptions, sizeof(options));
    options[pgmGameOptionControlMode] = defaultControlMode();
    Zendel::zdiPlatformService* platform = gameSettingsManagerPlatformService();
    // The profile flag means "off" and the option means "on", so the value is turned round: a set
    // flag stores 0. Without a platform service vibrations stay on.
    const bool vibrationsOff = platform && platform->getProfileFlagB(platform->getCurrentUser());
    options[pgmGameOptionVibrations] = vibrationsOff ? 0 : 1;
}

void pgmGameSettingsManager::getDefaultControlOptions(float& sensitivity, pgmEControlSettingYAxis& yAxis) const
{
    sensitivity = 1.0f;
    Zendel::zdiPlatformService* platform = gameSettingsManagerPlatformService();
    // A set flag gives 1, the inverted axis; without a platform service the axis is not inverted.
    yAxis = platform && platform->getProfileFlagA(platform->getCurrentUser()) ? 1 : 0;
}

void pgmGameSettingsManager::makeDefaultSettings(pgmGameSettingsRecord& record) const
{
    // The reset comes first because it overwrites everything, including the tag and the
    // first-start flag, which goes back to 1; the calls below then refine single parts.
    record = pgmGameSettingsRecord();
    getDefaultControlOptions(record.sensitivity, record.yAxis);
    record.setGraphicSettings(pgmSGraphicSettings());
    getDefaultGameOptions(record.gameOptions);
}

void pgmGameSettingsManager::loadProfileSettings()
{
    pgmGameSettingsRecord source;
    bool stored = false;
    if (Zendel::zdiPlatformService* platform = gameSettingsManagerPlatformService())
    {
        uint32_t size = 0;
        const void* bytes = platform->getStoredSettings(platform->getCurrentUser(), size);
        // The size is checked before the tag is read, so a short block is never
        // read past its end; the bytes are copied, since the host need not align them.
        if (bytes && size == pgmGameSettingsRecord::kSize)
        {
            std::memcpy(&source, bytes, sizeof(source));
            // A block of the right size with another tag has already been copied into source, but
            // makeDefaultSettings overwrites all of it below.
            stored = source.tag == pgmGameSettingsRecord::kTag;
        }
    }
    if (!stored)
        makeDefaultSettings(source);

    // The reserved words are whatever a writer left there: never taken over.
    source.reserved60 = m_settings.reserved60;
    source.reserved68 = m_settings.reserved68;
    m_settings = source;

    Zendel::zdiGraphicSettingsService* service = gameSettingsManagerGraphicService();
    // A platform preset wins over stored graphic settings: only the graphic part is replaced,
    // while options, volumes and controls stay as loaded.
    if (service && service->getQualityPreset() != 0)
        m_settings.setGraphicSettings(pgmSGraphicSettings());
}

bool pgmGameSettingsManager::storeProfileSettings() const
{
    Zendel::zdiPlatformService* platform = gameSettingsManagerPlatformService();
    if (!platform)
        return false;
    // The record goes out as raw bytes, and loadProfileSettings accepts it again only with this
    // exact size and the same tag, so a change of layout affects profiles already stored.
    platform->storeSettings(platform->getCurrentUser(), &m_settings, pgmGameSettingsRecord::kSize);
    return true;
}

void pgmGameSettingsManager::applySettings()
{
    // Copies first: each apply writes into the record it reads from.
    GameOptions options;
    std::memcpy(options, m_settings.gameOptions, sizeof(options));
    applyGameOptions(options);
    AudioVolumes volumes;
    std::memcpy(volumes, m_settings.volumes, sizeof(volumes));
    applyAudioVolumes(volumes);
    // No local copy is needed here, since getGraphicSettings returns a new object. If the renderer
    // refuses it, the record stays as it is.
    applyGraphicSettings(m_settings.getGraphicSettings());
}

void pgmGameSettingsManager::applyGameOptions(const GameOptions& options)
{
    // The record is updated before the host is looked up, so the options are kept even without a
    // host. memmove allows the caller to pass the record's own array, which getSettings exposes.
    std::memmove(m_settings.gameOptions, options, sizeof(m_settings.gameOptions));
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!host)
        return;
    // With the interface up and a level played, its game state takes the difficulty.
    if (puiStateTop::getInstance())
        if (pgmGAcGameState* state = pgmGAcGameState::findInWorld(host->getCurrentWorld()))
            state->setDifficulty(m_settings.gameOptions[pgmGameOptionDifficulty]);
    if (Zendel::zdiGuiService* gui = host->getGuiService())
        gui->applyDisplaySetting(m_settings.gameOptions[pgmGameOptionControlMode]);
    // The host is given the opposite of the option: true when vibrations are 0, false when they
    // are 1.
    host->applyControlOption(m_settings.gameOptions[pgmGameOptionVibrations] == 0);
}

void pgmGameSettingsManager::applyAudioVolumes(const AudioVolumes& volumes)
{
    // As with the game options, the volumes are kept without a host, and a later applySettings can
    // still push them.
    std::memmove(m_settings.volumes, volumes, sizeof(m_settings.volumes));
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!host)
        return;
    host->setMasterVolume(m_settings.volumes[pgmVolumeMaster]);
    host->setEffectsVolume(m_settings.volumes[pgmVolumeEffects]);
    host->setMusicVolume(m_settings.volumes[pgmVolumeMusic]);
    host->setDialogVolume(m_settings.volumes[pgmVolumeDialog]);
}

void pgmGameSettingsManager::setControlOptions(float sensitivity, pgmEControlSettingYAxis yAxis)
{
    m_settings.sensitivity = sensitivity;
    m_settings.yAxis = yAxis;
}

bool pgmGameSettingsManager::applyGraphicSettings(const Zendel::zdiGraphicSettings& settings)
{
    // The record takes the same values that the service accepted, even if the caller's object
    // changes during the call.
    const Zendel::zdiGraphicSettings copy = settings;
    Zendel::zdiGraphicSettingsService* service = gameSettingsManagerGraphicService();
    if (!service || !service->applySettings(copy))
        return false;
    m_settings.setGraphicSettings(copy);
    return true;
}
} // namespace ZendelGame
