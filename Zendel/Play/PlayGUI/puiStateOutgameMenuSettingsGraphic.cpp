/*
 * Edits a copy of the graphic settings through eight rows and shows the result on the host as the
 * player goes. Opening takes the manager's settings as the opened copy and duplicates them into
 * the edited copy, whose field addresses are given to the rows' options. Applying previews the
 * edited copy, reverting puts the opened copy back and previews that, and committing passes the
 * edited copy to the manager and writes the display configuration. The resolution list and its
 * labels are built in the constructor, ahead of the row that needs them, and stay unchanged until
 * destruction.
 */
#include "Play/PlayGUI/puiStateOutgameMenuSettingsGraphic.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Interfaces/zdiGraphicSettingsService.h"
#include "Interfaces/zdiSaveService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiEnumOption.h"
#include "Play/PlayGUI/puiPercentageOption.h"
#include "Play/PlayGUI/puiResolutionOption.h"
#include "Play/PlayGUI/puiSettingsSliderButtonsSlot.h"
#include "Play/PlayGUI/puiSettingsTextSlot.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"
#include "Play/PlayGame/GameState/pgmSGraphicSettings.h"

#include <utility>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateOutgameMenuSettingsGraphic::s_classDefinition;
const char* puiStateOutgameMenuSettingsGraphic::getRegisteredName() { return "puiStateOutgameMenuSettingsGraphic"; }
// The bool exists for its initialiser, which registers the class under puiStateOptions during
// static initialisation. s_classDefinition is defined above it because dynamic initialisers within
// one source file run in order of definition.
[[maybe_unused]] static const bool s_registeredPuiStateOutgameMenuSettingsGraphic =
    puiStateOutgameMenuSettingsGraphic::s_classDefinition.initAbstract(
        &puiStateOptions::s_classDefinition, sizeof(puiStateOutgameMenuSettingsGraphic),
        &puiStateOutgameMenuSettingsGraphic::getRegisteredName);

namespace
{
// The lines the screen reports for its options, rows and label list.
constexpr uint32_t kStateOutgameMenuSettingsGraphicOptionLine = 70;
constexpr uint32_t kStateOutgameMenuSettingsGraphicRowLine = 71;
constexpr uint32_t kLabelsLine = 72;
constexpr uint32_t kLabelsFreeLine = 73;
constexpr const char* kStateOutgameMenuSettingsGraphicPath = "PlayGUI\\puiStateOutgameMenuSettingsGraphic";

constexpr int32_t kStateOutgameMenuSettingsGraphicLayoutOkCancel = 2;
constexpr int32_t kStateOutgameMenuSettingsGraphicDeviceEventKind = 3;

// The texts run from disabled to enabled, in step with the 0 and 1 that readFullscreen stores in
// the field.
constexpr const char* kFullscreenTexts[] = {"#GUI_OUTGAME_MENU_SETTINGS_FULLSCREEN_DISABLE",
                                            "#GUI_OUTGAME_MENU_SETTINGS_FULLSCREEN_ENABLE"};
constexpr const char* kShadowTexts[] = {
    "#GUI_OUTGAME_MENU_SETTINGS_SHADOWS_DISABLE", "#GUI_OUTGAME_MENU_SETTINGS_SHADOWS_LOW",
    "#GUI_OUTGAME_MENU_SETTINGS_SHADOWS_NORMAL", "#GUI_OUTGAME_MENU_SETTINGS_SHADOWS_HIGH"};
constexpr const char* kSsaoTexts[] = {"#GUI_OUTGAME_MENU_SETTINGS_SSAO_DISABLE", "#GUI_OUTGAME_MENU_SETTINGS_SSAO_LOW",
                                      "#GUI_OUTGAME_MENU_SETTINGS_SSAO_NORMAL", "#GUI_OUTGAME_MENU_SETTINGS_SSAO_HIGH",
                                      "#GUI_OUTGAME_MENU_SETTINGS_SSAO_ULTRA"};
constexpr const char* kFxaaTexts[] = {"#GUI_OUTGAME_MENU_SETTINGS_FXAA_DISABLE",
                                      "#GUI_OUTGAME_MENU_SETTINGS_FXAA_ENABLE"};
constexpr const char* kParticleTexts[] = {"#GUI_OUTGAME_MENU_SETTINGS_PARTICLES_LOW",
                                          "#GUI_OUTGAME_MENU_SETTINGS_PARTICLES_NORMAL"};
constexpr const char* kTextureTexts[] = {"#GUI_OUTGAME_MENU_SETTINGS_TEXTURES_NORMAL",
                                         "#GUI_OUTGAME_MENU_SETTINGS_TEXTURES_HIGH"};

// Builds the row of an enum field: an option given the field's address, wrapped in a text slot. N
// is deduced from the array, so adding a text to a table changes the row's count without another
// edit; kFullscreenTexts gives 2 and kSsaoTexts gives 5.
template <typename E, int32_t N>
puiSettingsTextSlot* stateOutgameMenuSettingsGraphicMakeEnumRow(E* field, const char* const (&texts)[N],
                                                                const char* key)
{
    return CommonCore::create<puiSettingsTextSlot>(
        kStateOutgameMenuSettingsGraphicPath, kStateOutgameMenuSettingsGraphicRowLine,
        CommonCore::create<puiEnumOption<E>>(kStateOutgameMenuSettingsGraphicPath,
                                             kStateOutgameMenuSettingsGraphicOptionLine, field),
        key, texts, N, true);
}

// The result can be null, so callers test it before use.
Zendel::zdiGraphicSettingsService* stateOutgameMenuSettingsGraphicGraphicService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getGraphicSettingsService);
}
} // namespace

puiStateOutgameMenuSettingsGraphic::puiStateOutgameMenuSettingsGraphic()
    : puiStateOptions("puiStateOutgameMenuSettingsGraphic", kId, kRowCount, kHelpOptionsMenu)
{
    // The host's modes, once: later changes of its list are not seen.
    if (Zendel::zdiGraphicSettingsService* service = stateOutgameMenuSettingsGraphicGraphicService())
    {
        const int32_t count = service->getModeCount();
        for (int32_t i = 0; i < count; ++i)
        {
            Zendel::zdiGraphicSettingsResolution mode;
            // A mode the host does not deliver is left out, so the list can be shorter than
            // getModeCount says: 10 modes with one refused leave 9 entries.
            if (service->getMode(i, mode))
                m_resolutions.pushBack(puiResolution(mode.first, mode.second));
        }
    }
    // Ascending by width, then height: an exchange sort, as the list is short.
    for (int32_t i = 0; i < m_resolutions.getCount(); ++i)
        for (int32_t k = i + 1; k < m_resolutions.getCount(); ++k)
            if (m_resolutions[k] < m_resolutions[i])
                std::swap(m_resolutions[i], m_resolutions[k]);
    // Counted from the list itself, not from the host's number. The labels are taken only after
    // the sort, because label i has to name m_resolutions[i] and the exchanges would have broken
    // that match.
    const int32_t count = m_resolutions.getCount();
    if (count > 0)
        m_resolutionLabels = static_cast<const char**>(
            CommonCore::memoryAlloc(static_cast<uint32_t>(count * sizeof(const char*)),
                                    kStateOutgameMenuSettingsGraphicPath, kLabelsLine, nullptr));
    // A failed allocation brings this down to 0, so the loop does not write through a null array
    // and the resolution row is told it has no labels.
    const int32_t labelCount = m_resolutionLabels ? count : 0;
    for (int32_t i = 0; i < labelCount; ++i)
        m_resolutionLabels[i] = m_resolutions[i].getLabel();

    // Slot numbers are tied to the header, where kDynamicResolutionRow is 1 and kResolutionRow is
    // 2, so moving a row means changing those as well. The options receive addresses inside
    // m_editedSettings; assigning the whole struct later replaces the values in place and leaves
    // those addresses good.
    setSlot(0, stateOutgameMenuSettingsGraphicMakeEnumRow(&m_editedSettings.fullscreen, kFullscreenTexts,
                                                          "#GUI_OUTGAME_MENU_SETTINGS_GRAPHIC_FULLSCREEN_DESC"));
    setSlot(1, CommonCore::create<puiSettingsSliderButtonsSlot>(
                   kStateOutgameMenuSettingsGraphicPath, kStateOutgameMenuSettingsGraphicRowLine,
                   CommonCore::create<puiPercentageOption>(kStateOutgameMenuSettingsGraphicPath,
                                                           kStateOutgameMenuSettingsGraphicOptionLine,
                                                           &m_editedSettings.dynamicResolution),
                   "#GUI_OUTGAME_MENU_SETTINGS_GRAPHIC_DYNAMIC_RESOLUTION_DESC"));
    // A resolution is a pair, so one option is given both the width and the height. It also gets
    // the sorted list the labels came from, and the two must keep the same order.
    setSlot(2, CommonCore::create<puiSettingsTextSlot>(
                   kStateOutgameMenuSettingsGraphicPath, kStateOutgameMenuSettingsGraphicRowLine,
                   CommonCore::create<puiResolutionOption>(
                       kStateOutgameMenuSettingsGraphicPath, kStateOutgameMenuSettingsGraphicOptionLine,
                       &m_editedSettings.resolution.first, &m_editedSettings.resolution.second, &m_resolutions),
                   "#GUI_OUTGAME_MENU_SETTINGS_GRAPHIC_RESOLUTION_DESC", m_resolutionLabels, labelCount, false));
    setSlot(3, stateOutgameMenuSettingsGraphicMakeEnumRow(&m_editedSettings.shadowQuality, kShadowTexts,
                                                          "#GUI_OUTGAME_MENU_SETTINGS_GRAPHIC_SHADOWS_DESC"));
    setSlot(4, stateOutgameMenuSettingsGraphicMakeEnumRow(&m_editedSettings.ssao, kSsaoTexts,
                                                          "#GUI_OUTGAME_MENU_SETTINGS_GRAPHIC_SSAO_DESC"));
    setSlot(5, stateOutgameMenuSettingsGraphicMakeEnumRow(&m_editedSettings.fxaa, kFxaaTexts,
                                                          "#GUI_OUTGAME_MENU_SETTINGS_GRAPHIC_FXAA_DESC"));
    setSlot(6, stateOutgameMenuSettingsGraphicMakeEnumRow(&m_editedSettings.particlesQuality, kParticleTexts,
                                                          "#GUI_OUTGAME_MENU_SETTINGS_GRAPHIC_PARTICLES_DESC"));
    setSlot(7, stateOutgameMenuSettingsGraphicMakeEnumRow(&m_editedSettings.textureQuality, kTextureTexts,
                                                          "#GUI_OUTGAME_MENU_SETTINGS_GRAPHIC_TEXTURES_DESC"));
}

puiStateOutgameMenuSettingsGraphic::~puiStateOutgameMenuSettingsGraphic()
{
    // Frees the array of pointers but not the strings, which came from getLabel. The pointer is
    // still null here when the host gave no modes.
    CommonCore::memoryFree(m_resolutionLabels, kStateOutgameMenuSettingsGraphicPath, kLabelsFreeLine);
}

// Row i goes to control i. This runs at load, again after opening and again after the host events
// handled in onMessage, so it has to stay repeatable.
void puiStateOutgameMenuSettingsGraphic::bindAndShowRows()
{
    for (uint32_t i = 0; i < kRowCount; ++i)
    {
        bindRowToSlotControl(i, i);
        if (puiSettingsOptionSlot* row = getSlot(i))
            row->setVisible(true);
    }
}

void puiStateOutgameMenuSettingsGraphic::readFullscreen()
{
    Zendel::zdiGraphicSettingsService* service = stateOutgameMenuSettingsGraphicGraphicService();
    if (!service)
        return;
    int32_t width = 0;
    int32_t height = 0;
    uint8_t fullscreen = 0;
    // The call returns the size along with the flag; the size is dropped and the edited resolution
    // stays as it was.
    service->getCurrentMode(width, height, fullscreen);
    // A non-zero flag is stored as 1, so a 2 from the host becomes 1. commitSettings compares with
    // exactly 1 and relies on this.
    m_editedSettings.fullscreen = fullscreen != 0 ? 1u : 0u;
}

void puiStateOutgameMenuSettingsGraphic::load()
{
    // Without the scene there are no controls to bind, so the rest is skipped, footer included.
    if (!loadOwnScene(kSceneFile))
        return;
    bindAndShowRows();
    resetScreen();
    puiStateOptions::load();
    if (Zendel::zdiGuiService* service = guiGuiService())
        m_descriptionLabel.setHandle(service->findControlDeep("lab_outgame_menu_settings_description", m_scene));
    registerFooter(true);
}

void puiStateOutgameMenuSettingsGraphic::startOpen()
{
    // With no manager the opened copy keeps what it held before.
    if (pgmGameSettingsManager* manager = pgmGameSettingsManager::getInstance())
        m_openedSettings = manager->getSettings().getGraphicSettings();
    m_editedSettings = m_openedSettings;
    showSceneOpening();
    // Has to follow the copy from m_openedSettings, which would otherwise overwrite the host's
    // flag with the stored one.
    readFullscreen();
    if (puiSettingsOptionSlot* row = getSlot(kDynamicResolutionRow))
        row->setEnabled(true);
    puiStateOptions::startOpen();
}

void puiStateOutgameMenuSettingsGraphic::onOpened()
{
    puiState::onOpened();
    bindAndShowRows();
}

void puiStateOutgameMenuSettingsGraphic::onMessage(const guiMessage& message)
{
    const gcoGameEvent* event = hostEvent(message);
    // Kind 3 with code 7 or 9 is handled here and does not reach the base class. Everything else
    // does, for example kind 3 with code 8, or a message that carries no host event.
    if (!event || event->kind != kStateOutgameMenuSettingsGraphicDeviceEventKind ||
        (event->code != 7 && event->code != 9))
    {
        puiStateOptions::onMessage(message);
        return;
    }
    readFullscreen();
    if (puiSettingsOptionSlot* row = getSlot(kDynamicResolutionRow))
        row->setEnabled(true);
    bindAndShowRows();
}

void puiStateOutgameMenuSettingsGraphic::showDescription(int32_t row)
{
    // The test comes before the cast, since -1 as uint32_t would ask for slot 4294967295. A
    // negative row leaves the description as it is.
    if (row >= 0)
        setKeyDescription(m_descriptionLabel, getSlot(static_cast<uint32_t>(row)));
}

void puiStateOutgameMenuSettingsGraphic::applySettings()
{
    if (puiSettingsOptionSlot* row = getSlot(kDynamicResolutionRow))
        row->setEnabled(true);
    // Sends the whole edited struct, not just the changed field. The manager's settings are
    // untouched until commitSettings.
    if (Zendel::zdiGraphicSettingsService* service = stateOutgameMenuSettingsGraphicGraphicService())
        service->previewSettings(m_editedSettings);
}

// The last two values written are tests, not the fields themselves: 1920 by 1080 with fullscreen 1
// and textureQuality 1 is written as 1920, 1080, false, true.
void puiStateOutgameMenuSettingsGraphic::commitSettings()
{
    if (pgmGameSettingsManager* manager = pgmGameSettingsManager::getInstance())
        manager->applyGraphicSettings(m_editedSettings);
    // The display configuration is the host's own file; what it answers does
    // not change the settings taken.
    if (Zendel::zdiSaveService* saves = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSaveService))
        saves->writeDisplayConfig(m_editedSettings.resolution.first, m_editedSettings.resolution.second,
                                  m_editedSettings.fullscreen != 1, m_editedSettings.textureQuality == 1);
}

void puiStateOutgameMenuSettingsGraphic::resetToDefaults()
{
    // The defaults are whatever a default-constructed pgmSGraphicSettings holds. Only the edited
    // copy changes, so revertSettings can still undo a reset, and nothing is previewed from here.
    const pgmSGraphicSettings machine;
    m_editedSettings = machine;
}

void puiStateOutgameMenuSettingsGraphic::revertSettings()
{
    // The restore comes first because applySettings previews whatever the edited copy holds; that
    // is how earlier previews are undone on the host.
    m_editedSettings = m_openedSettings;
    applySettings();
}

void puiStateOutgameMenuSettingsGraphic::askSaveConfirmation()
{
    puiStateTop* top = puiStateTop::getInstance();
    // A non-zero id means the question is already up, so a second one is not opened.
    if (!top || m_promptBoxId != 0)
        return;
    // The comparison is with the opened copy, so changing the texture quality and then changing it
    // back brings up the plain question.
    const char* text = m_editedSettings.textureQuality != m_openedSettings.textureQuality
                           ? "#GUI_OUTGAME_MENU_SETTINGS_PROMPT_RESTART"
                           : "#GUI_OUTGAME_MENU_SETTINGS_PROMPT";
    m_promptBoxId = top->showSimpleMessageBox(kStateOutgameMenuSettingsGraphicLayoutOkCancel, text, getId(), nullptr);
}
} // namespace ZendelGame
