/*
 * Edits the display gamma through a single slider. The slider works on m_brightnessFraction, from
 * 0 to 1, and the gamma in m_editedSettings is derived from it, so code that sets a gamma must
 * also convert it back into the fraction. applySettings() previews the result through the graphics
 * service, while commitSettings() gives it to the settings manager. m_openedSettings keeps the
 * values that revertSettings() returns to.
 */
#include "Play/PlayGUI/puiStateOutgameMenuSettingsBrightness.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Interfaces/zdiGraphicSettingsService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiPercentageOption.h"
#include "Play/PlayGUI/puiSettingsSliderButtonsSlot.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"
#include "Play/PlayGame/GameState/pgmSGraphicSettings.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateOutgameMenuSettingsBrightness::s_classDefinition;
const char* puiStateOutgameMenuSettingsBrightness::getRegisteredName()
{
    return "puiStateOutgameMenuSettingsBrightness";
}
[[maybe_unused]] static const bool s_registeredPuiStateOutgameMenuSettingsBrightness =
    puiStateOutgameMenuSettingsBrightness::s_classDefinition.initAbstract(
        &puiStateOptions::s_classDefinition, sizeof(puiStateOutgameMenuSettingsBrightness),
        &puiStateOutgameMenuSettingsBrightness::getRegisteredName);

namespace
{
// The lines the screen reports for its option and row.
constexpr uint32_t kStateOutgameMenuSettingsBrightnessOptionLine = 80;
constexpr uint32_t kStateOutgameMenuSettingsBrightnessRowLine = 81;
constexpr const char* kStateOutgameMenuSettingsBrightnessPath = "PlayGUI\\puiStateOutgameMenuSettingsBrightness";

// The single-precision 0.7, and one single-precision step below 0.6: the
// constants the stored gammas were made with.
constexpr double kGammaBase = 0.699999988079071;
constexpr double kGammaRange = 0.5999999642372131;
constexpr int32_t kStateOutgameMenuSettingsBrightnessDeviceEventKind = 3;

// Limits a value to 0 to 1. A NaN fails both comparisons and is returned unchanged.
double clampFraction(double f) { return f < 0.0 ? 0.0 : (f > 1.0 ? 1.0 : f); }

Zendel::zdiGraphicSettingsService* stateOutgameMenuSettingsBrightnessGraphicService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getGraphicSettingsService);
}
} // namespace

// Maps the slider linearly onto gamma: 0 gives about 0.7, 0.5 about 1.0 and 1 about 1.3. The sum
// is done in double and rounded to float once, at the end.
float puiStateOutgameMenuSettingsBrightness::gammaFromFraction(float fraction)
{
    return static_cast<float>(kGammaBase + kGammaRange * clampFraction(fraction));
}

// Inverse of gammaFromFraction() within its range; a gamma of 1.0 gives about 0.5. Values outside
// are clamped: 2.0 would give about 2.17, becomes 1, and converts back to about 1.3.
float puiStateOutgameMenuSettingsBrightness::fractionFromGamma(float gamma)
{
    return static_cast<float>(clampFraction((static_cast<double>(gamma) - kGammaBase) / kGammaRange));
}

puiStateOutgameMenuSettingsBrightness::puiStateOutgameMenuSettingsBrightness()
    : puiStateOptions("puiStateOutgameMenuSettingsBrightness", kId, 1, kHelpOptionsMenu)
{
    setSlot(0, CommonCore::create<puiSettingsSliderButtonsSlot>(
                   kStateOutgameMenuSettingsBrightnessPath, kStateOutgameMenuSettingsBrightnessRowLine,
                   CommonCore::create<puiPercentageOption>(kStateOutgameMenuSettingsBrightnessPath,
                                                           kStateOutgameMenuSettingsBrightnessOptionLine,
                                                           &m_brightnessFraction),
                   "#GUI_OUTGAME_MENU_SETTINGS_BRIGHTNESS_DESC"));
}

// Binds the only row to its control and makes it visible. It is repeated after opening and on some
// host events as well as at load.
void puiStateOutgameMenuSettingsBrightness::bindAndShowRow()
{
    bindRowToSlotControl(0, 0);
    if (puiSettingsOptionSlot* row = getSlot(0))
        row->setVisible(true);
}

void puiStateOutgameMenuSettingsBrightness::load()
{
    if (!loadOwnScene(kSceneFile))
        return;
    bindAndShowRow();
    resetScreen();
    puiStateOptions::load();
    if (Zendel::zdiGuiService* service = guiGuiService())
        m_descriptionLabel.setHandle(service->findControlDeep("lab_outgame_menu_settings_description", m_scene));
    registerFooter(false);
}

void puiStateOutgameMenuSettingsBrightness::startOpen()
{
    if (pgmGameSettingsManager* manager = pgmGameSettingsManager::getInstance())
        m_openedSettings = manager->getSettings().getGraphicSettings();
    m_editedSettings = m_openedSettings;
    // The settings store a gamma but the slider needs a fraction, so it is worked out afresh at
    // each opening.
    m_brightnessFraction = fractionFromGamma(m_editedSettings.gamma);
    if (puiSettingsOptionSlot* row = getSlot(0))
        row->reload();
    showSceneOpening();
    puiStateOptions::startOpen();
}

void puiStateOutgameMenuSettingsBrightness::onOpened()
{
    puiState::onOpened();
    bindAndShowRow();
}

void puiStateOutgameMenuSettingsBrightness::updateOpen(const gcoFrameData* frame)
{
    puiStateOptions::updateOpen(frame);
    // Comes after the base update so that a slider change made in this frame is already included.
    m_editedSettings.gamma = gammaFromFraction(m_brightnessFraction);
}

// Kind 3 events with code 7 or 9 are used up here: the row is bound again and the base class does
// not see them. Everything else is passed on.
void puiStateOutgameMenuSettingsBrightness::onMessage(const guiMessage& message)
{
    const gcoGameEvent* event = hostEvent(message);
    if (event && event->kind == kStateOutgameMenuSettingsBrightnessDeviceEventKind &&
        (event->code == 7 || event->code == 9))
    {
        bindAndShowRow();
        return;
    }
    puiStateOptions::onMessage(message);
}

void puiStateOutgameMenuSettingsBrightness::showDescription(int32_t row)
{
    if (row >= 0)
        setKeyDescription(m_descriptionLabel, getSlot(static_cast<uint32_t>(row)));
}

void puiStateOutgameMenuSettingsBrightness::applySettings()
{
    // Worked out again here, so the preview does not depend on updateOpen() having run since the
    // slider moved.
    m_editedSettings.gamma = gammaFromFraction(m_brightnessFraction);
    if (Zendel::zdiGraphicSettingsService* service = stateOutgameMenuSettingsBrightnessGraphicService())
        service->previewSettings(m_editedSettings);
}

void puiStateOutgameMenuSettingsBrightness::commitSettings()
{
    // Same reason as in applySettings(): the saved gamma must match the slider at this moment.
    m_editedSettings.gamma = gammaFromFraction(m_brightnessFraction);
    if (pgmGameSettingsManager* manager = pgmGameSettingsManager::getInstance())
        manager->applyGraphicSettings(m_editedSettings);
}

void puiStateOutgameMenuSettingsBrightness::resetToDefaults()
{
    const pgmSGraphicSettings machine;
    m_editedSettings = machine;
    // The slider must follow the default gamma, because updateOpen() rebuilds the gamma from the
    // fraction and would otherwise bring the old one back.
    m_brightnessFraction = fractionFromGamma(m_editedSettings.gamma);
}

// Restoring the fraction alone would leave the last preview on the display, so the opening gamma
// is previewed again through applySettings().
void puiStateOutgameMenuSettingsBrightness::revertSettings()
{
    m_brightnessFraction = fractionFromGamma(m_openedSettings.gamma);
    applySettings();
}
} // namespace ZendelGame
