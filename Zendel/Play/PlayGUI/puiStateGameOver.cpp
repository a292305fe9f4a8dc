/*
 * Runs the defeat screen as a small state machine held in m_overState. startOpen enters Checking,
 * and updateOpen settles on Choosing or ErrorShown by the status of the save device. Confirming
 * Continue starts a read that is polled during Loading, which ends in a load request to the
 * session manager or in ErrorShown; answering the error box leads back to Choosing.
 * m_continueIndex links these steps: -1 means there is no save to continue from, and
 * applyFocusRule derives from it both whether Continue is enabled and which entry takes the focus.
 */
#include "Play/PlayGUI/puiStateGameOver.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Interfaces/zdiAsyncService.h"
#include "Interfaces/zdiSaveService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiCommandInput.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiStateLoadingScreen.h"
#include "Play/PlayGUI/puiStateMessageBox.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayMain/pmaGameStateManager.h"
#include "Play/PlayMain/pmaMixerSnapshotManager.h"
#include "Play/PlayMain/pmaSessionManager.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateGameOver::s_classDefinition;
const char* puiStateGameOver::getRegisteredName() { return "puiStateGameOver"; }
// Registration happens as a side effect of initialising this constant at program start; nothing
// reads its value, hence maybe_unused.
[[maybe_unused]] static const bool s_registeredPuiStateGameOver = puiStateGameOver::s_classDefinition.initAbstract(
    &puiState::s_classDefinition, sizeof(puiStateGameOver), &puiStateGameOver::getRegisteredName);

namespace
{
constexpr int32_t kStateGameOverMenuValidate = 52;
constexpr int32_t kStateGameOverOkOnly = 1;
constexpr int32_t kStateGameOverProcessing = 9;
constexpr int32_t kStateGameOverMenuGameType = 5;
constexpr int32_t kGameOverMixerState = 11;
// Has the same value as kStateGameOverProcessing but is a message kind, not a message box type, so
// the two must not be merged.
constexpr int32_t kStateGameOverSwitchScreen = 9;
constexpr int32_t kMainMenuScreen = 12;

Zendel::zdiSaveService* overSaves() { return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSaveService); }
} // namespace

puiStateGameOver::puiStateGameOver() : puiState("puiStateGameOver", kId) {}

puiStateGameOver::~puiStateGameOver() = default;

void puiStateGameOver::load()
{
    // Without the scene the method stops here, before the entries are bound and before
    // guiState::load runs.
    Zendel::zdiGuiService* service = loadOwnScene(kSceneFile);
    if (!service)
        return;
    setFocusController(&m_focus);
    m_focus.setWrap(true);
    m_focus.setEnabledOnly(true);
    m_focus.setActive(true, true);
    m_continueEntry.setHandle(service->findControlDeep("but_button0", m_scene));
    m_mainMenuEntry.setHandle(service->findControlDeep("but_button1", m_scene));
    // The order matters: startOpen focuses index 0, which is Continue because it is added first.
    addFocusItem(m_continueEntry, kContinue);
    addFocusItem(m_mainMenuEntry, kMainMenu);
    enableContinue(true);
    m_mainMenuEntry.setEnabled(true);
    resetScreen();
    // The scene stays hidden after loading although the state itself is visible; startOpen shows
    // it and onClosed hides it again.
    service->setVisible(m_scene, false);
    setVisible(true);
    guiState::load();
}

void puiStateGameOver::setOverState(int32_t state)
{
    m_overState = state;
    // The focus stays where it is while a load runs.
    m_focus.setVerticalMoves(state != Loading);
}

void puiStateGameOver::enableContinue(bool on)
{
    // Kept apart from the control's state, which an activation changes.
    m_continueEnabled = on;
    m_continueEntry.setEnabled(on);
}

void puiStateGameOver::applyFocusRule()
{
    // Only -1 counts as no save. With index 0 Continue is enabled and focused; with -1 it is
    // disabled and the focus goes to the main menu entry.
    enableContinue(m_continueIndex != -1);
    if (m_continueIndex != -1)
        m_focus.focusByHandle(m_continueEntry.getHandle());
    else
        m_focus.focusByHandle(m_mainMenuEntry.getHandle());
}

void puiStateGameOver::startOpen()
{
    guiState::startOpen();
    puiStateTop* top = puiStateTop::getInstance();
    if (top)
        top->setInGameMenu(true);
    if (puiIsPcMouseMode())
        m_focus.clearFocusMarks();
    else
        m_focus.setFocus(0);
    Zendel::zdiGuiService* service = guiGuiService();
    if (service)
        service->setVisible(m_scene, true);
    if (pmaMixerSnapshotManager* mixer = pmaMixerSnapshotManager::getInstance())
        mixer->activateState(kGameOverMixerState, "game_over");
    if (pmaGameStateManager* states = pmaGameStateManager::getInstance())
        states->requestGameType(kStateGameOverMenuGameType, 0);
    Zendel::zdiSaveService* saves = overSaves();
    // A first value, so that the entries look right during the opening. updateOpen replaces it
    // once the device reports ready or absent.
    m_continueIndex = saves ? saves->getLastSaveIndex() : -1;
    setOverState(Checking);
    applyFocusRule();
    if (service)
        service->playAnimation(m_scene, "Open", 1.0f);
}

void puiStateGameOver::updateOpening(const gcoFrameData*) { advanceWhenSceneIdle(); }

void puiStateGameOver::onOpened()
{
    puiState::onOpened();
    if (puiStateTop* top = puiStateTop::getInstance())
        top->requestMenuPause(true, true, 0);
}

void puiStateGameOver::showError(const char* key)
{
    if (puiStateTop* top = puiStateTop::getInstance())
        top->showSimpleMessageBox(kStateGameOverOkOnly, key, kId, nullptr);
    // This state blocks confirmation in onInput until onMessage receives the box's answer.
    setOverState(ErrorShown);
}

void puiStateGameOver::updateOpen(const gcoFrameData* frame)
{
    puiState::updateOpen(frame);
    Zendel::zdiSaveService* saves = overSaves();
    // A missing save service counts as no device, so the ready branch below can use saves without
    // a null test.
    const int32_t status = saves ? saves->getDeviceStatus() : Zendel::zdiSaveDeviceNone;
    // Lasts a single update: ready and absent lead to Choosing, and any other status leads to the
    // error box.
    if (m_overState == Checking)
    {
        if (status == Zendel::zdiSaveDeviceReady)
        {
            m_continueIndex = saves->getLastSaveIndex();
            setOverState(Choosing);
        }
        else if (status == Zendel::zdiSaveDeviceNone)
        {
            m_continueIndex = -1;
            setOverState(Choosing);
        }
        else
            showError("#GUI_OUTGAME_MENU_LOAD_DEVICE_UNREACHABLE");
        applyFocusRule();
    }
    else if (m_overState == Choosing)
    {
        // Losing the device matters only while a save is on offer. Once the answer to the box has
        // set the index to -1, this test fails and the box does not come back every frame.
        if (status == Zendel::zdiSaveDeviceUnreachable && m_continueIndex != -1)
            showError("#GUI_OUTGAME_MENU_LOAD_DEVICE_UNREACHABLE");
    }
    else if (m_overState == Loading)
    {
        int32_t result = -1;
        if (!m_load.poll(result))
            return;
        if (puiStateTop* top = puiStateTop::getInstance())
            top->closeWaitMessageBox(m_waitBoxId);
        // Zero marks that no wait box is up, which lets a later load attempt open a new one.
        m_waitBoxId = 0;
        // A result of 0 alone is not enough: a zero save handle is also reported as a failed load.
        if (const Zendel::zdiHandle save = result == 0 ? m_load.takeSave() : 0)
        {
            if (pmaSessionManager* sessions = pmaSessionManager::getInstance())
                sessions->requestLoadGame(save, true, nullptr);
            requestClose();
        }
        else
            showError("#GUI_OUTGAME_MENU_LOAD_FAILED");
    }
}

void puiStateGameOver::onMessage(const guiMessage& message)
{
    puiState::onMessage(message);
    if (message.kind == guiMessageKind::HOST_EVENT && message.param2)
    {
        const auto* event = reinterpret_cast<const gcoGameEvent*>(message.param2);
        if (event->kind == 3 && (event->code == 9 || event->code == 10))
            applyFocusRule();
        return;
    }
    // The state test keeps answers that arrive in other states, such as Loading, from disabling
    // Continue.
    if (message.kind == puiStateMessageBox::kAnswerKind && m_overState == ErrorShown)
    {
        // After an error only the main menu is offered.
        m_continueIndex = -1;
        enableContinue(false);
        m_focus.focusByHandle(m_mainMenuEntry.getHandle());
        setOverState(Choosing);
    }
}

void puiStateGameOver::onInput(const gcoFrameData* frame)
{
    int32_t command = 0;
    // Focus handling runs in all states, while confirming an entry is limited to Choosing by the
    // test below.
    m_focus.handleInput(frame, command);
    if (m_overState != Choosing)
        return;
    if (puiIsCommandPressed(kStateGameOverMenuValidate) && m_focus.focusedId() >= 0)
    {
        m_focus.getItem(m_focus.getFocusIndex()).activate();
        onControlActivated(m_focus.focusedId());
    }
}

void puiStateGameOver::onControlActivated(int32_t entryId)
{
    puiStateTop* top = puiStateTop::getInstance();
    // Tests m_continueEnabled rather than the control, because onInput has already called
    // activate() on the entry by now.
    if (entryId == kContinue && m_continueEnabled && m_continueIndex != -1)
    {
        guiSoundCue("ui_outgame_valid", "bk_ui.pgz").play(0);
        m_load.start(m_continueIndex);
        setOverState(Loading);
        if (m_waitBoxId == 0 && top)
            m_waitBoxId =
                top->showSimpleMessageBox(kStateGameOverProcessing, "#GUI_OUTGAME_MENU_LOAD_LOADING", kId, nullptr);
    }
    else if (entryId == kMainMenu)
    {
        guiSoundCue("ui_outgame_valid", "bk_ui.pgz").play(0);
        requestClose();
        if (!top)
            return;
        top->showLoadingScreen(true, nullptr);
        auto* loading = gcoInstanceAs<puiStateLoadingScreen>(top->findDirectChildById(puiStateLoadingScreen::kId));
        if (!loading)
            return;
        loading->setAutoClose(true);
        // Handed over before the end of the game is requested, so the loading screen already knows
        // where to go (screen 12) when it closes.
        loading->setCloseMessage(guiMessage(kStateGameOverSwitchScreen, puiStateTop::kId, kId, kMainMenuScreen, 0));
        loading->setBackgroundToLoad(puiStateTop::kOutgameBackgroundId);
        if (pmaSessionManager* sessions = pmaSessionManager::getInstance())
            sessions->requestEndGame(loading->getEndDoneFlag());
    }
}

// Closing waits for no animation, unlike the opening, which goes through advanceWhenSceneIdle.
void puiStateGameOver::updateClosing(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateGameOver::onClosed()
{
    puiState::onClosed();
    // A save read while the screen went is never handed on: its world goes.
    m_load.drop();
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setVisible(m_scene, false);
    if (puiStateTop* top = puiStateTop::getInstance())
        top->setInGameMenu(false);
}

// Leaves m_overState and m_continueIndex alone; startOpen sets both afresh at each opening.
void puiStateGameOver::resetScreen() { guiState::resetScreen(); }
} // namespace ZendelGame
