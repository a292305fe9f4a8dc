/*
 * Edits five gameplay options on a private copy and lays out their rows. The constructor gives
 * each row a pointer to its entry in m_editedSettings, so changing a row writes straight into that
 * copy. startOpen() fills the copy from the settings manager and keeps a second one for
 * revertSettings(). applySettings() passes on only the control mode, while commitSettings() hands
 * over the whole set. layoutRows() decides which rows are shown and enabled, and runs again when
 * host events report a change.
 */
#include "Play/PlayGUI/puiStateOutgameMenuSettings.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Play/PlayGUI/puiDifficultyOption.h"
#include "Play/PlayGUI/puiEnumOption.h"
#include "Play/PlayGUI/puiSettingsTextSlot.h"
#include "Play/PlayGUI/puiStateTop.h"

#include <cstdio>
#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateOutgameMenuSettings::s_classDefinition;
const char* puiStateOutgameMenuSettings::getRegisteredName() { return "puiStateOutgameMenuSettings"; }
[[maybe_unused]] static const bool s_registeredPuiStateOutgameMenuSettings =
    puiStateOutgameMenuSettings::s_classDefinition.initAbstract(&puiStateOptions::s_classDefinition,
                                                                sizeof(puiStateOutgameMenuSettings),
                                                                &puiStateOutgameMenuSettings::getRegisteredName);

namespace
{
// The lines the screen reports for its options and rows.
constexpr uint32_t kStateOutgameMenuSettingsOptionLine = 40;
constexpr uint32_t kStateOutgameMenuSettingsRowLine = 41;

// The row is given kFullChoiceCount as its length, so this table and the short one must grow
// together with the choice lists they are taken from.
constexpr const char* kDifficultyTextsFull[] = {
    puiDifficultyOption::kFullChoices[0].textKey, puiDifficultyOption::kFullChoices[1].textKey,
    puiDifficultyOption::kFullChoices[2].textKey, puiDifficultyOption::kFullChoices[3].textKey};
constexpr const char* kDifficultyTextsShort[] = {puiDifficultyOption::kShortChoices[0].textKey,
                                                 puiDifficultyOption::kShortChoices[1].textKey,
                                                 puiDifficultyOption::kShortChoices[2].textKey};
constexpr const char* kTutorialTexts[] = {"#GUI_OUTGAME_MENU_SETTINGS_TUTORIAL_DISABLE",
                                          "#GUI_OUTGAME_MENU_SETTINGS_TUTORIAL_ENABLE"};
constexpr const char* kSubtitleTexts[] = {"#GUI_OUTGAME_MENU_SETTINGS_SUBTITLES_DISABLE",
                                          "#GUI_OUTGAME_MENU_SETTINGS_SUBTITLES_ENABLE"};
constexpr const char* kControlModeTexts[] = {"#GUI_OUTGAME_MENU_SETTINGS_CONTROLS_GUI_MODE_MOUSE",
                                             "#GUI_OUTGAME_MENU_SETTINGS_CONTROLS_GUI_MODE_GAMEPAD"};
constexpr const char* kVibrationTexts[] = {"#GUI_OUTGAME_MENU_SETTINGS_VIBRATIONS_DISABLE",
                                           "#GUI_OUTGAME_MENU_SETTINGS_VIBRATIONS_ENABLE"};

// Host events of kind 3: the display or the input device changed.
constexpr int32_t kStateOutgameMenuSettingsDeviceEventKind = 3;
// The gap between the rows' panel and the description, and above the title.
constexpr float kDescriptionGap = 7.0f;
constexpr float kTitleGap = 10.0f;
constexpr float kPanelPadding = 25.0f;

// Builds a row with two choices over one settings entry. The count of 2 is fixed here, so texts
// must hold at least two strings. E is the enum through which the option treats the plain int32_t
// field.
template <typename E>
puiSettingsTextSlot* stateOutgameMenuSettingsMakeEnumRow(int32_t* field, const char* const* texts, const char* key)
{
    return CommonCore::create<puiSettingsTextSlot>(
        "PlayGUI\\puiStateOutgameMenuSettings", kStateOutgameMenuSettingsRowLine,
        CommonCore::create<puiEnumOption<E>>("PlayGUI\\puiStateOutgameMenuSettings",
                                             kStateOutgameMenuSettingsOptionLine, field),
        key, texts, 2, true);
}

// Moves a control vertically and keeps its x. The current position is read first because the
// service sets all three coordinates at once; z is forced to 0. Controls without a handle are
// skipped.
void moveToY(const guiControlItem& item, float y)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !item.getHandle())
        return;
    float position[3] = {0.0f, 0.0f, 0.0f};
    service->getPosition(item.getHandle(), position);
    position[1] = y;
    position[2] = 0.0f;
    service->setPosition3(item.getHandle(), position);
}
} // namespace

puiStateOutgameMenuSettings::puiStateOutgameMenuSettings()
    : puiStateOptions("puiStateOutgameMenuSettings", kId, kRowCount, kHelpOptionsMenu)
{
    // Read once, so the text table and its length below come from the same mode. A later change of
    // mode does not alter a screen already built.
    const bool shortList = puiDifficultyOption::isShortMode();
    setSlot(0,
            CommonCore::create<puiSettingsTextSlot>(
                "PlayGUI\\puiStateOutgameMenuSettings", kStateOutgameMenuSettingsRowLine,
                CommonCore::create<puiDifficultyOption>("PlayGUI\\puiStateOutgameMenuSettings",
                                                        kStateOutgameMenuSettingsOptionLine,
                                                        &m_editedSettings[pgmGameOptionDifficulty]),
                "#GUI_OUTGAME_MENU_SETTINGS_DIFFICULTY_DESC", shortList ? kDifficultyTextsShort : kDifficultyTextsFull,
                shortList ? puiDifficultyOption::kShortChoiceCount : puiDifficultyOption::kFullChoiceCount, true));
    setSlot(1,
            stateOutgameMenuSettingsMakeEnumRow<pgmEGameSettingTutorial>(
                &m_editedSettings[pgmGameOptionTutorial], kTutorialTexts, "#GUI_OUTGAME_MENU_SETTINGS_TUTORIAL_DESC"));
    setSlot(
        2, stateOutgameMenuSettingsMakeEnumRow<pgmEGameSettingSubtitles>(
               &m_editedSettings[pgmGameOptionSubtitles], kSubtitleTexts, "#GUI_OUTGAME_MENU_SETTINGS_SUBTITLES_DESC"));
    setSlot(3, stateOutgameMenuSettingsMakeEnumRow<Zendel::zdiEGuiControlMode>(
                   &m_editedSettings[pgmGameOptionControlMode], kControlModeTexts,
                   "#GUI_OUTGAME_MENU_SETTINGS_CONTROLS_GUI_MODE_DESC"));
    setSlot(4, stateOutgameMenuSettingsMakeEnumRow<pgmEGameSettingVibrations>(
                   &m_editedSettings[pgmGameOptionVibrations], kVibrationTexts,
                   "#GUI_OUTGAME_MENU_SETTINGS_VIBRATIONS_DESC"));
}

void puiStateOutgameMenuSettings::load()
{
    if (!loadOwnScene(kSceneFile))
        return;
    Zendel::zdiGuiService* service = guiGuiService();
    for (uint32_t i = 0; i < kRowCount; ++i)
        bindRowToSlotControl(i, i);
    // Row controls beyond the screen's rows stay hidden.
    for (uint32_t i = kRowCount;; ++i)
    {
        // Large enough for any index: the fixed part has 30 characters, a 32-bit number at most 10
        // digits, and with the terminator that makes 41.
        char name[48];
        std::snprintf(name, sizeof(name), "but_outgame_menu_settings_slot%u", i);
        const Zendel::zdiGuiHandle control = service->findControlDeep(name, m_scene);
        // The search ends at the first name not found, so spare controls must be numbered without
        // gaps. With slot5 and slot7 in the scene but no slot6, slot7 would not be hidden.
        if (!control)
            break;
        service->setVisible(control, false);
    }
    resetScreen();
    puiStateOptions::load();
    service->setText(service->findControlDeep("lab_outgame_menu_settings_title", m_scene),
                     "#GUI_OUTGAME_MENU_OPTIONS_GAMEPLAY_TITLE", 0);
    m_descriptionLabel.setHandle(service->findControlDeep("lab_outgame_menu_settings_description", m_scene));
    registerFooter(true);
    m_titlePanel.setHandle(service->findControlDeep("scn_title", m_scene));
    m_rowPanel.setHandle(service->findControlDeep("scn_panel", m_scene));
    m_descriptionPanel.setHandle(service->findControlDeep("scn_desc", m_scene));
    // Has to come after the panel handles are set, since the layout reads the panels' heights and
    // moves them.
    layoutRows();
}

// Takes the manager's options as the baseline for this opening. Without a manager the previous
// baseline is kept, which is all zeros at first. Both copies are filled before the base class
// opens, so the rows' pointers already lead to the new values.
void puiStateOutgameMenuSettings::startOpen()
{
    if (pgmGameSettingsManager* manager = pgmGameSettingsManager::getInstance())
        std::memcpy(m_openedSettings, manager->getSettings().gameOptions, sizeof(m_openedSettings));
    std::memcpy(m_editedSettings, m_openedSettings, sizeof(m_editedSettings));
    showSceneOpening();
    puiStateOptions::startOpen();
}

// Shows, enables and stacks the rows, then centres the row panel and the description as one block.
// The title hangs above that block and is not counted in its height. It can be run again at any
// time, because each position is worked out from scratch.
void puiStateOutgameMenuSettings::layoutRows()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !m_scene)
        return;
    const bool onPc = service->getPlatform() == 0;
    const puiStateTop* top = puiStateTop::getInstance();
    // True only when puiStateTop exists and reports the in-game menu; otherwise the difficulty row
    // is disabled.
    const bool difficultyEditable = top && top->isInGameMenu();
    int32_t placed = 0;
    for (uint32_t i = 0; i < kRowCount; ++i)
    {
        puiSettingsOptionSlot* row = getSlot(i);
        if (!row)
            continue;
        bindRowToSlotControl(i, i);
        // Skipping the row before placed is raised closes the gap: the vibrations row sits at 4 *
        // 50 = 200 on the PC and at 3 * 50 = 150 elsewhere.
        if (i == kControlModeRow && !onPc)
        {
            row->setVisible(false);
            row->setEnabled(false);
            continue;
        }
        // A locked difficulty row is disabled but not hidden or moved, and it still counts as
        // placed, so the rows below keep their positions.
        if (i == kDifficultyRow && !difficultyEditable)
            row->setEnabled(false);
        else
        {
            row->setVisible(true);
            row->setEnabled(true);
            moveToY(*row, kRowSpacing * static_cast<float>(placed));
        }
        ++placed;
    }
    // Five rows give 5 * 50 + 25 = 275, four give 225.
    const float panelHeight = kRowSpacing * static_cast<float>(placed) + kPanelPadding;
    // With a description 100 high and five rows, the block is 100 + 275 + 7 = 382 high and starts
    // at (720 - 382) / 2 = 169. The description then goes to 169 + 275 + 7 = 451.
    const float top0 = (kScreenHeight - (m_descriptionPanel.getHeight() + panelHeight + kDescriptionGap)) * 0.5f;
    moveToY(m_titlePanel, top0 - m_titlePanel.getHeight() - kTitleGap);
    moveToY(m_rowPanel, top0);
    if (m_rowPanel.getHandle())
        m_rowPanel.setSize(m_rowPanel.getWidth(), panelHeight);
    moveToY(m_descriptionPanel, top0 + panelHeight + kDescriptionGap);
}

// Availability and placement are decided in one pass, because hiding a row shifts those after it.
void puiStateOutgameMenuSettings::refreshAvailability() { layoutRows(); }

// Reacts to display and input device events after the base class has seen the message. Codes 7 and
// 8 only need a new layout, while code 9 also moves the focus, since the focused row may have
// become unavailable.
void puiStateOutgameMenuSettings::onMessage(const guiMessage& message)
{
    puiStateOptions::onMessage(message);
    const gcoGameEvent* event = hostEvent(message);
    if (!event || event->kind != kStateOutgameMenuSettingsDeviceEventKind)
        return;
    if (event->code == 7 || event->code == 8)
        layoutRows();
    if (event->code == 9)
    {
        refreshAvailability();
        focusFirstEnabledRow();
        if (focusedRow() >= 0)
            showDescription(focusedRow());
    }
    // Runs last, so on code 9 the remembered row takes the focus over from the first enabled one,
    // provided its slot exists.
    if (event->code == 9 || event->code == 10)
        if (getSlot(static_cast<uint32_t>(m_rememberedFocus)))
            m_focusController.setFocus(m_rememberedFocus);
}

void puiStateOutgameMenuSettings::showDescription(int32_t row)
{
    // A negative row means that nothing is focused, and the old text stays. Without the test, -1
    // would become 4294967295 as a slot index.
    if (row >= 0)
        setValueDescription(m_descriptionLabel, getSlot(static_cast<uint32_t>(row)));
}

void puiStateOutgameMenuSettings::applySettings()
{
    // Noted before the input device is switched, because onMessage() puts the focus back on this
    // row when a device event arrives. With nothing focused, row 0 is remembered.
    m_rememberedFocus = focusedRow() >= 0 ? focusedRow() : 0;
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setInputDevice(m_editedSettings[pgmGameOptionControlMode]);
}

// The only place where the edited options reach the settings manager.
void puiStateOutgameMenuSettings::commitSettings()
{
    if (pgmGameSettingsManager* manager = pgmGameSettingsManager::getInstance())
        manager->applyGameOptions(m_editedSettings);
}

// Overwrites the edited copy alone. The baseline from the opening is untouched, so
// revertSettings() can still undo a reset.
void puiStateOutgameMenuSettings::resetToDefaults()
{
    if (const pgmGameSettingsManager* manager = pgmGameSettingsManager::getInstance())
        manager->getDefaultGameOptions(m_editedSettings);
}

void puiStateOutgameMenuSettings::revertSettings()
{
    // Copied into the same array rather than replacing it, since the rows were given pointers to
    // its entries.
    std::memcpy(m_editedSettings, m_openedSettings, sizeof(m_editedSettings));
}
} // namespace ZendelGame
