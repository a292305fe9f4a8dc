/*
 * Puts two editable settings, the vertical axis and the camera sensitivity, beside read-only pages
 * that list the controls for keyboard, mouse and controller. The rows work directly on
 * m_editedControls, while m_openedControls keeps the values found on opening, so that back can
 * restore them. startOpen() fills both copies and the lists before the base class reloads the
 * rows. Page changes pass through switchToPage(), whether they come from the arrows, a menu
 * command or a change of device. Confirmation and saving are left to puiStateOptions.
 */
#include "Play/PlayGUI/puiStateOutgameMenuControls.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Play/PlayGUI/puiCommandInput.h"
#include "Play/PlayGUI/puiEnumOption.h"
#include "Play/PlayGUI/puiFloatOption.h"
#include "Play/PlayGUI/puiSettingsSliderButtonsSlot.h"
#include "Play/PlayGUI/puiSettingsTextSlot.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateOutgameMenuControls::s_classDefinition;
const char* puiStateOutgameMenuControls::getRegisteredName() { return "puiStateOutgameMenuControls"; }
[[maybe_unused]] static const bool s_registeredPuiStateOutgameMenuControls =
    puiStateOutgameMenuControls::s_classDefinition.initAbstract(&puiStateOptions::s_classDefinition,
                                                                sizeof(puiStateOutgameMenuControls),
                                                                &puiStateOutgameMenuControls::getRegisteredName);

// Each entry pairs a text key with the name of an input action. The keyboard and mouse lists are
// both filled from this table, so a new action is entered once and kActionCount has to grow with
// it.
const puiControlInfoPanelWithList::Action puiStateOutgameMenuControls::kActions[kActionCount] = {
    {"#GUI_OUTGAME_CONTROL_MOVE_CAM", "CAMERA_CONTROL"},
    {"#GUI_OUTGAME_CONTROL_ATT_DAMAGE", "TRQ_ATT_DAMAGE"},
    {"#GUI_OUTGAME_CONTROL_BLOCK", "TRQ_BLOCK"},
    {"#GUI_OUTGAME_CONTROL_MOVE_FWD", "MOVE_FORWARD"},
    {"#GUI_OUTGAME_CONTROL_MOVE_BCKD", "MOVE_BACKWARD"},
    {"#GUI_OUTGAME_CONTROL_MOVE_LEFT", "MOVE_LEFT"},
    {"#GUI_OUTGAME_CONTROL_MOVE_RIGHT", "MOVE_RIGHT"},
    {"#GUI_OUTGAME_CONTROL_SPRINT", "TRQ_SPRINT"},
    {"#GUI_OUTGAME_CONTROL_ROLL", "TRQ_ROLL"},
    {"#GUI_OUTGAME_CONTROL_ATT_PUSH", "TRQ_ATT_PUSH"},
    {"#GUI_OUTGAME_CONTROL_LOCK_TARGET", "TRQ_LOCK_TARGET"},
    {"#GUI_OUTGAME_CONTROL_SWITCH_TARGET", "SWITCH_TARGET"},
    {"#GUI_OUTGAME_CONTROL_OPEN_ACTIVE_PAUSE", "ACTIVE_PAUSE"},
    {"#GUI_OUTGAME_CONTROL_STANCE_STEALTH", "TOGGLE_STEALTH"},
    {"#GUI_OUTGAME_CONTROL_PAUSE_OPEN", "OPEN_PAUSE_MENU"},
    {"#GUI_OUTGAME_CONTROL_OPEN_BOOK", "OPEN_CLOSE_BOOK"},
    {"#GUI_OUTGAME_CONTROL_OPEN_CHARAC", "OPEN_BOOK_CHARAC"},
    {"#GUI_OUTGAME_CONTROL_OPEN_INVENTORY", "OPEN_BOOK_INVENTORY"},
    {"#GUI_OUTGAME_CONTROL_OPEN_SKILL", "OPEN_BOOK_SKILLS"},
    {"#GUI_OUTGAME_CONTROL_OPEN_QUESTLOG", "OPEN_BOOK_QUESTLOG"},
    {"#GUI_OUTGAME_CONTROL_OPEN_MAP", "OPEN_BOOK_MAP"},
    {"#GUI_OUTGAME_INGAME_MINIMAP", "OPEN_QUICK_MAP_TOGGLE"},
    {"#GUI_OUTGAME_CONTROL_MENU_VALID", "MENU_VALIDATE"},
    {"#GUI_OUTGAME_CONTROL_INTERACTION_VALIDATE", "INTERACTION_VALIDATE"},
    {"#GUI_OUTGAME_CONTROL_MENU_CANCEL", "MENU_CANCEL"},
    {"#GUI_OUTGAME_CONTROL_QUICK_SAVE", "QUICK_SAVE"},
    {"#GUI_OUTGAME_CONTROL_QUICK_LOAD", "QUICK_LOAD"},
};

namespace
{
// The lines the screen reports for its options and rows.
constexpr uint32_t kStateOutgameMenuControlsOptionLine = 100;
constexpr uint32_t kStateOutgameMenuControlsRowLine = 101;
constexpr const char* kStateOutgameMenuControlsPath = "PlayGUI\\puiStateOutgameMenuControls";

constexpr const char* kYAxisTexts[] = {"#GUI_OUTGAME_MENU_CONTROLS_YAXIS_NORMAL",
                                       "#GUI_OUTGAME_MENU_CONTROLS_YAXIS_INVERTED"};
constexpr float kSensitivityScale = 50.0f;
constexpr int32_t kStateOutgameMenuControlsDeviceEventKind = 3;
constexpr int32_t kWheelEvent = 8;
constexpr int32_t kStateOutgameMenuControlsMenuFocusSecUp = 58;
constexpr int32_t kStateOutgameMenuControlsMenuFocusSecDown = 59;
constexpr int32_t kMenuOutSwitchPageLeft = 66;
constexpr int32_t kMenuOutSwitchPageRight = 67;

// Accepts a null handle, so layoutForPlatform() can pass on lookups that found nothing.
void showControl(Zendel::zdiGuiHandle control, bool shown)
{
    if (Zendel::zdiGuiService* service = guiGuiService(); service && control)
        service->setVisible(control, shown);
}
} // namespace

puiStateOutgameMenuControls::puiStateOutgameMenuControls()
    : puiStateOptions("puiStateOutgameMenuControls", kId, 2, kHelpOptionsMenu)
{
    // The option is given the address of a field in m_editedControls, so that struct has to stay
    // in place and be changed by assignment. The base destructor destroys the rows after this
    // class's members are gone, so a row must not touch its value while being destroyed. The 2 has
    // to match the number of texts in kYAxisTexts.
    setSlot(0, CommonCore::create<puiSettingsTextSlot>(
                   kStateOutgameMenuControlsPath, kStateOutgameMenuControlsRowLine,
                   CommonCore::create<puiEnumOption<pgmEControlSettingYAxis>>(
                       kStateOutgameMenuControlsPath, kStateOutgameMenuControlsOptionLine, &m_editedControls.yAxis),
                   nullptr, kYAxisTexts, 2, true));
    setSlot(1,
            CommonCore::create<puiSettingsSliderButtonsSlot>(
                kStateOutgameMenuControlsPath, kStateOutgameMenuControlsRowLine,
                CommonCore::create<puiFloatOption>(kStateOutgameMenuControlsPath, kStateOutgameMenuControlsOptionLine,
                                                   &m_editedControls.cameraSensitivity, kSensitivityScale, 0.0f),
                nullptr));
}

void puiStateOutgameMenuControls::load()
{
    if (!loadOwnScene(kSceneFile))
        return;
    Zendel::zdiGuiService* service = guiGuiService();
    // The handles are set before puiStateOptions::load() runs further down, because that call adds
    // the rows to the focus list and binds their controls.
    if (puiSettingsOptionSlot* row = getSlot(0))
        row->setHandle(service->findControlDeep("but_outgame_menu_controls_axis", m_scene));
    if (puiSettingsOptionSlot* row = getSlot(1))
        row->setHandle(service->findControlDeep("but_outgame_menu_controls_sensitivity", m_scene));
    resetScreen();

    const Zendel::zdiGuiHandle panels = service->findControlDeep("grp_outgame_menu_controls_panels", m_scene);
    m_leftArrow.setHandle(service->findControlDeep("but_arrow_left", m_scene));
    m_rightArrow.setHandle(service->findControlDeep("but_arrow_right", m_scene));
    m_subtitleLabel.setHandle(service->findControlDeep("lab_outgame_menu_controls_subtitle", m_scene));
    registerControl(m_leftArrow.getHandle(), kPreviousPage);
    registerControl(m_rightArrow.getHandle(), kNextPage);

    const Zendel::zdiGuiHandle oneColumn =
        panels ? service->findControlDeep("grp_outgame_menu_controls_list_1col", panels) : 0;
    const Zendel::zdiGuiHandle twoColumns =
        panels ? service->findControlDeep("grp_outgame_menu_controls_list_2col", panels) : 0;
    // The scene hears the pointer's wheel.
    service->registerState(this, m_scene);
    // The scroll buttons of both groups get the same two ids, so onControlActivated() need not
    // know which group was used. A group that was not found is skipped.
    for (Zendel::zdiGuiHandle group : {oneColumn, twoColumns})
    {
        if (!group)
            continue;
        registerControlByName("but_scrollup", group, puiControlInfoPanelWithList::kScrollUp);
        registerControlByName("but_scrolldown", group, puiControlInfoPanelWithList::kScrollDown);
    }
    // Both lists use the one-column group; the two-column group carries no page.
    m_keyboardPage.bind(this, oneColumn);
    m_mousePage.bind(this, oneColumn);
    m_controllerPage.bind(this, panels ? service->findControlDeep("grp_outgame_menu_controls_controller", panels) : 0);
    // The table points at members of this screen and owns nothing. switchToPage() and
    // onControlActivated() reach the pages through it.
    m_pages[kKeyboardPage] = &m_keyboardPage;
    m_pages[kMousePage] = &m_mousePage;
    m_pages[kControllerPage] = &m_controllerPage;

    puiStateOptions::load();
    // The true asks for the reset button too, which leads to resetToDefaults().
    registerFooter(true);
}

void puiStateOutgameMenuControls::startOpen()
{
    if (pgmGameSettingsManager* manager = pgmGameSettingsManager::getInstance())
    {
        // Without a settings manager the opened values stay as they were, and the edited copy
        // below still starts equal to them.
        m_openedControls.cameraSensitivity = manager->getSettings().sensitivity;
        m_openedControls.yAxis = manager->getSettings().yAxis;
    }
    // Both copies are equal from here on; edits change one and leave the other for
    // revertSettings().
    m_editedControls = m_openedControls;
    showSceneOpening();
    // The lists show the bindings in force now.
    m_keyboardPage.fill(puiControlInfoPanelWithList::kKeyboard, kActions, kActionCount);
    m_mousePage.fill(puiControlInfoPanelWithList::kMouse, kActions, kActionCount);
    m_mousePage.refresh();
    m_keyboardPage.refresh();
    // Comes after the lists are filled, because it switches to a page and refreshes it.
    layoutForPlatform();
    // Runs last because it reloads the rows, which must find the values copied above.
    puiStateOptions::startOpen();
}

void puiStateOutgameMenuControls::switchToPage(int32_t page)
{
    // Wraps in both directions. In C++ -1 % n is -1 for n above 1, so adding n first turns page -1
    // into n - 1, the last page, while page n becomes 0.
    m_currentPage = (page % kPageCount + kPageCount) % kPageCount;
    // All pages are hidden before one is shown. The keyboard and mouse pages are bound to the same
    // group, so hiding one after showing the other could hide the list that is wanted.
    for (puiControlInfoPanel* each : m_pages)
        if (each && each->isValid())
            each->setVisible(false);
    puiControlInfoPanel* current = m_pages[m_currentPage];
    if (!current)
        return;
    if (current->isValid())
        current->setVisible(true);
    current->refresh();
    // The arrows stop at the ends: the left one is hidden on page 0 and the right one on the last
    // page. The page commands in onInput() do not depend on them and still wrap round.
    if (m_leftArrow.isValid())
        m_leftArrow.setVisible(m_currentPage > 0);
    if (m_rightArrow.isValid())
        m_rightArrow.setVisible(m_currentPage < kPageCount - 1);
    if (m_subtitleLabel.isValid())
        m_subtitleLabel.setText(current->getDescriptionKey(), 0);
}

// Chooses the page and the decorations by platform and input device. It runs on every opening and
// again on certain host events, and each time it replaces the page the player had chosen with the
// one for the current device.
void puiStateOutgameMenuControls::layoutForPlatform()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !m_scene)
        return;
    switchToPage(service->getInputDevice() == 1 ? kControllerPage : kKeyboardPage);
    const Zendel::zdiGuiHandle ps3 = service->findControlDeep("scn_outgame_menu_controls_ps3", m_scene);
    const Zendel::zdiGuiHandle x360 = service->findControlDeep("scn_outgame_menu_controls_360", m_scene);
    const Zendel::zdiGuiHandle pc = service->findControlDeep("scn_outgame_menu_controls_pcbis", m_scene);
    if (service->getPlatform() != 0)
    {
        showControl(ps3, true);
        showControl(x360, true);
        showControl(pc, false);
        // Other platforms are done here; the choice between arrows and pad group below concerns
        // platform 0.
        return;
    }
    showControl(ps3, false);
    showControl(x360, false);
    showControl(pc, true);
    const Zendel::zdiGuiHandle top = service->findControlDeep("scn_outgame_menu_controls_top", m_scene);
    const Zendel::zdiGuiHandle arrows = top ? service->findControl("grp_arrows", top) : 0;
    const Zendel::zdiGuiHandle pad = top ? service->findControlDeep("grp_pad", top) : 0;
    const bool gamepad = service->getInputDevice() == 1;
    // Exactly one of the two groups is meant to be seen: the pad group with input device 1, the
    // arrows otherwise.
    showControl(pad, gamepad);
    showControl(arrows, !gamepad);
}

void puiStateOutgameMenuControls::onControlActivated(int32_t controlId)
{
    if (controlId == kPreviousPage || controlId == kNextPage)
    {
        guiSoundCue("ui_outgame_focus", "bk_ui.pgz").play(0);
        // The page number may leave the range here, since switchToPage() wraps it: previous on
        // page 0 passes -1 and ends on the last page.
        switchToPage(m_currentPage + (controlId == kNextPage ? 1 : -1));
    }
    else
        puiStateOptions::onControlActivated(controlId);
    // Runs for every control id, not just the scroll buttons, and after the switch above, so it is
    // the new page that gets the id and is refreshed.
    if (puiControlInfoPanel* current = m_pages[m_currentPage])
    {
        current->scroll(controlId);
        current->refresh();
    }
}

void puiStateOutgameMenuControls::onControlEvent(Zendel::zdiGuiHandle control, const Zendel::zdiGuiControlEvent* event,
                                                 int32_t extra)
{
    // A wheel event becomes the matching scroll button. A value of 1 scrolls up, -1 scrolls down,
    // and 0 counts as down. The event still goes on to the base class, which offers it to the
    // rows.
    if (event && event->kind == kWheelEvent)
        onControlActivated(event->value <= 0 ? puiControlInfoPanelWithList::kScrollDown
                                             : puiControlInfoPanelWithList::kScrollUp);
    puiStateOptions::onControlEvent(control, event, extra);
}

void puiStateOutgameMenuControls::onInput(const gcoFrameData* frame)
{
    puiStateOptions::onInput(frame);
    Zendel::zdiGuiService* service = guiGuiService();
    // The save step is tested after the base call on purpose: that call may just have opened the
    // save question, and then the page must not change in the same frame.
    if (!service || service->getPlatform() != 0 || m_saveStep != Idle)
        return;
    if (puiIsCommandPressed(kMenuOutSwitchPageLeft))
        onControlActivated(kPreviousPage);
    else if (puiIsCommandPressed(kMenuOutSwitchPageRight))
        onControlActivated(kNextPage);
    // The page is read after a possible switch, so the scroll commands below act on the page now
    // shown. They serve the keyboard list alone.
    if (m_currentPage != kKeyboardPage)
        return;
    if (puiIsCommandPressed(kStateOutgameMenuControlsMenuFocusSecUp))
    {
        m_keyboardPage.scroll(puiControlInfoPanelWithList::kScrollUp);
        m_keyboardPage.refresh();
    }
    else if (puiIsCommandPressed(kStateOutgameMenuControlsMenuFocusSecDown))
    {
        m_keyboardPage.scroll(puiControlInfoPanelWithList::kScrollDown);
        m_keyboardPage.refresh();
    }
}

void puiStateOutgameMenuControls::onMessage(const guiMessage& message)
{
    // The base class sees every message first, so answers to the save question are dealt with
    // before the host events checked here.
    puiStateOptions::onMessage(message);
    const gcoGameEvent* event = hostEvent(message);
    if (event && event->kind == kStateOutgameMenuControlsDeviceEventKind && (event->code == 9 || event->code == 10))
        layoutForPlatform();
}

// Called by the base class once the player has confirmed, just before the settings manager's
// record is handed over for saving.
void puiStateOutgameMenuControls::commitSettings()
{
    if (pgmGameSettingsManager* manager = pgmGameSettingsManager::getInstance())
        manager->setControlOptions(m_editedControls.cameraSensitivity, m_editedControls.yAxis);
}

void puiStateOutgameMenuControls::resetToDefaults()
{
    // Writes into the edited copy alone. m_openedControls is untouched, so back after a reset
    // still returns to the values from the opening.
    if (const pgmGameSettingsManager* manager = pgmGameSettingsManager::getInstance())
        manager->getDefaultControlOptions(m_editedControls.cameraSensitivity, m_editedControls.yAxis);
}

// Assigns into the existing struct, so the addresses held by the options stay valid. The base
// class applies the settings straight afterwards.
void puiStateOutgameMenuControls::revertSettings() { m_editedControls = m_openedControls; }
} // namespace ZendelGame
