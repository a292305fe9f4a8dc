/*
 * Runs the options menu, a column of buttons that each lead to another screen. One table holds
 * each button's id, text, condition and destination: bindControls reads it to fill the column, and
 * onControlActivated reads it again to find where a press leads. Changes of screen are posted as
 * messages to puiStateTop rather than made here. The focus lives in m_focus, and m_leaving decides
 * on closing whether it is kept for the next opening.
 */
#include "Play/PlayGUI/puiStateOutgameMenuHelpOptions.h"

#include "Common/CommonCore/zdUniString.h"
#include "Game/GameCore/gcoLocalizedText.h"
#include "Game/GameCore/gcoWorldHelpers.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiCommandInput.h"
#include "Play/PlayGUI/puiStateTop.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateOutgameMenuHelpOptions::s_classDefinition;
const char* puiStateOutgameMenuHelpOptions::getRegisteredName() { return "puiStateOutgameMenuHelpOptions"; }
[[maybe_unused]] static const bool s_registeredPuiStateOutgameMenuHelpOptions =
    puiStateOutgameMenuHelpOptions::s_classDefinition.initAbstract(&puiState::s_classDefinition,
                                                                   sizeof(puiStateOutgameMenuHelpOptions),
                                                                   &puiStateOutgameMenuHelpOptions::getRegisteredName);

namespace
{
constexpr int32_t kStateOutgameMenuHelpOptionsMenuValidate = 52;
constexpr int32_t kStateOutgameMenuHelpOptionsMenuCancel = 53;
constexpr int32_t kStateOutgameMenuHelpOptionsMenuStart = 110;
constexpr int32_t kStateOutgameMenuHelpOptionsMenuBack = 111;
constexpr int32_t kStateOutgameMenuHelpOptionsSwitchScreen = 9;
constexpr int32_t kStateOutgameMenuHelpOptionsMainMenu = 12;
constexpr int32_t kStateOutgameMenuHelpOptionsPauseMenu = 99;

// The condition under which bindControls adds a button, tested anew each time the column is
// filled.
enum class OptionsShown
{
    Always,
    OnPc,
    OutsideAGame,
    WithKeyboard
};
struct OptionsButton
{
    int32_t id;
    const char* textKey;
    OptionsShown shown;
    int32_t destination;
};
// Ids must lie between 0 and kBack, or onControlActivated drops them. They belong to the button,
// not its position: with the graphics button left out, brightness moves up to fourth place and
// keeps id 5.
constexpr OptionsButton kOptionsButtons[] = {
    {1, "#GUI_TERM_OUTGAME_MENU_HELP_OPTIONS_CONTROLS", OptionsShown::Always, 21},
    {2, "#GUI_OUTGAME_MENU_OPTIONS_GAMEPLAY", OptionsShown::Always, 16},
    {3, "#GUI_OUTGAME_MENU_OPTIONS_AUDIO", OptionsShown::Always, 20},
    {4, "#GUI_OUTGAME_MENU_OPTIONS_GRAPHIC", OptionsShown::OnPc, 17},
    {5, "#GUI_OUTGAME_MENU_OPTIONS_BRIGHTNESS", OptionsShown::Always, 18},
    {6, "#GUI_TERM_OUTGAME_MENU_HELP_OPTIONS_CREDITS", OptionsShown::OutsideAGame, 22},
    {7, "#GUI_CONTROL_BACK", OptionsShown::WithKeyboard, 0},
};
// Id 0 leads to the how-to screen; no button of this menu carries it.
constexpr int32_t kStateOutgameMenuHelpOptionsHowTo = 23;

void optionsSwitchTo(int32_t screenId)
{
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->postMessage(puiStateTop::kId, kStateOutgameMenuHelpOptionsSwitchScreen, screenId, 0, 0);
}
} // namespace

puiStateOutgameMenuHelpOptions::puiStateOutgameMenuHelpOptions() : puiState("puiStateOutgameMenuHelpOptions", kId)
{
    // The group named here is the one whose children bindControls hides before filling it, so the
    // two names must agree.
    setButtonColumn("but_button", "grp_buttons", true);
}

puiStateOutgameMenuHelpOptions::~puiStateOutgameMenuHelpOptions() = default;

void puiStateOutgameMenuHelpOptions::load()
{
    Zendel::zdiGuiService* service = loadOwnScene(kSceneFile);
    if (!service)
        return;
    setFocusController(&m_focus);
    m_focus.setWrap(true);
    m_focus.setEnabledOnly(true);
    m_focus.setActive(true, true);
    // onControlActivated plays its own cue, which differs for going back, so the controller's
    // click sound is turned off.
    m_focus.setSoundOnClick(false);
    m_focus.setFocusSound(guiSoundCue("ui_outgame_focus", "bk_ui.pgz"));
    resetScreen();
    guiState::load();
}

// Fills the column for the present platform, input device and game state. The old buttons are
// cleared and hidden first, then those whose condition holds are added in table order.
void puiStateOutgameMenuHelpOptions::bindControls()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !m_scene)
        return;
    clearMenuButtons();
    CommonCore::zdUniString title;
    gcoGetLocalizedText("#GUI_OUTGAME_MENU_MAIN_OPTIONS", title);
    service->setTextWide(service->findControlDeep("ctl_background", m_scene), title.c_str() ? title.c_str() : u"");
    // Buttons of an earlier row that this one does not use stay hidden.
    const Zendel::zdiGuiHandle group = service->findControlDeep("grp_buttons", m_scene);
    for (Zendel::zdiGuiHandle child = group ? service->firstChild(group) : 0; child; child = service->nextChild(child))
        service->setVisible(child, false);
    for (const OptionsButton& button : kOptionsButtons)
    {
        const bool shown = button.shown == OptionsShown::Always ||
                           (button.shown == OptionsShown::OnPc && service->getPlatform() == 0) ||
                           (button.shown == OptionsShown::OutsideAGame && !gcoWorldHelpers::hasCurrentWorld()) ||
                           (button.shown == OptionsShown::WithKeyboard && service->getInputDevice() == 0);
        if (shown)
            addMenuButton(button.textKey, button.id);
    }
    // Sets the same index again so that the focus applies to the buttons just added.
    m_focus.setFocus(m_focus.getFocusIndex());
}

void puiStateOutgameMenuHelpOptions::startOpen()
{
    guiState::startOpen();
    setVisible(true);
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->playAnimation(m_scene, "OpenInGame", 1.0f);
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        host->fadeScreen(0.0f, 0.0f, 0.2f, true, false, nullptr);
    m_focus.setFocus(m_focus.getFocusIndex());
}

void puiStateOutgameMenuHelpOptions::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateOutgameMenuHelpOptions::updateOpen(const gcoFrameData* frame) { puiState::updateOpen(frame); }

void puiStateOutgameMenuHelpOptions::onInput(const gcoFrameData* frame)
{
    int32_t command = 0;
    // The focus takes its input first, so a validate in the same frame acts on the button focused
    // by then. Validate and start also win over cancel and back when both are pressed.
    m_focus.handleInput(frame, command);
    if (puiIsCommandPressed(kStateOutgameMenuHelpOptionsMenuValidate) ||
        puiIsCommandPressed(kStateOutgameMenuHelpOptionsMenuStart))
        onControlActivated(m_focus.focusedId());
    else if (puiIsCommandPressed(kStateOutgameMenuHelpOptionsMenuCancel) ||
             puiIsCommandPressed(kStateOutgameMenuHelpOptionsMenuBack))
        onControlActivated(kBack);
}

// Takes a button id from the focus, or kBack straight from the cancel commands. The cue plays
// before the id is checked, so an id out of range is heard but leads nowhere.
void puiStateOutgameMenuHelpOptions::onControlActivated(int32_t buttonId)
{
    const int32_t index = m_focus.getFocusIndex();
    // The index is checked because the focus may stand on no item, for example while the column is
    // empty.
    if (index >= 0 && index < m_focus.getItemCount())
        m_focus.getItem(index).activate();
    guiSoundCue(buttonId == kBack ? "ui_outgame_back" : "ui_outgame_valid", "bk_ui.pgz").play(0);
    if (buttonId < 0 || buttonId > kBack)
        return;
    if (buttonId == kBack)
    {
        // Back leads to the pause menu when the menu was opened in a game, and to the main menu
        // otherwise or when there is no puiStateTop.
        const puiStateTop* top = puiStateTop::getInstance();
        optionsSwitchTo(top && top->isInGameMenu() ? kStateOutgameMenuHelpOptionsPauseMenu
                                                   : kStateOutgameMenuHelpOptionsMainMenu);
        requestClose();
        // Set only on the way back. Going to a settings screen leaves it false, so the focus is
        // still on the same button on return.
        m_leaving = true;
        return;
    }
    if (buttonId == 0)
    {
        optionsSwitchTo(kStateOutgameMenuHelpOptionsHowTo);
        return;
    }
    // Back and id 0 have returned by now, so the destination of the back row, 0, is not posted
    // from here.
    for (const OptionsButton& button : kOptionsButtons)
        if (button.id == buttonId)
            optionsSwitchTo(button.destination);
}

void puiStateOutgameMenuHelpOptions::startClose()
{
    puiState::startClose();
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->playAnimation(m_scene, "CloseInGame", 1.0f);
}

void puiStateOutgameMenuHelpOptions::updateClosing(const gcoFrameData*) { advanceWhenSceneIdle(); }

void puiStateOutgameMenuHelpOptions::onClosed()
{
    // The focus is moved only after a real exit, and the flag is cleared so that the next closing
    // decides afresh.
    if (m_leaving)
    {
        // The next opening starts at the top.
        m_focus.focusFirstEnabled();
        m_leaving = false;
    }
    puiState::onClosed();
    resetScreen();
}

// Leaves the focus alone, so hiding the screen does not lose the player's place; only onClosed
// moves it.
void puiStateOutgameMenuHelpOptions::resetScreen()
{
    guiState::resetScreen();
    setVisible(false);
}
} // namespace ZendelGame
