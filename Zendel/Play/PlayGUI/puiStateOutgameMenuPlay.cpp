/*
 * Drives the play menu as a small state machine held in m_step: 0 takes input, 1 waits for an
 * autosave to load, 2 waits for the answer to a failure box and 3 for the answer to the erase
 * question. load() builds the focus list, startOpen() looks the autosave up again, and onInput()
 * turns commands into onControlActivated(), which starts steps 1 and 3. updateOpen() polls the
 * load, and onMessage() brings steps 2 and 3 back to 0. Other screens are reached by a message to
 * puiStateTop, while a loaded save goes to the session manager.
 */
#include "Play/PlayGUI/puiStateOutgameMenuPlay.h"

#include "Common/CommonCore/zdUniString.h"
#include "Game/GameCore/gcoLocalizedText.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Interfaces/zdiAsyncService.h"
#include "Interfaces/zdiPlatformService.h"
#include "Interfaces/zdiSaveService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiCommandInput.h"
#include "Play/PlayGUI/puiStateMessageBox.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayMain/pmaSessionManager.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateOutgameMenuPlay::s_classDefinition;
const char* puiStateOutgameMenuPlay::getRegisteredName() { return "puiStateOutgameMenuPlay"; }
// The bool exists only for its initialiser, which registers the class. Statics of one source file
// are initialised from top to bottom, so s_classDefinition has to stay defined above it.
[[maybe_unused]] static const bool s_registeredPuiStateOutgameMenuPlay =
    puiStateOutgameMenuPlay::s_classDefinition.initAbstract(
        &puiState::s_classDefinition, sizeof(puiStateOutgameMenuPlay), &puiStateOutgameMenuPlay::getRegisteredName);

namespace
{
constexpr int32_t kStateOutgameMenuPlayMenuValidate = 52;
constexpr int32_t kStateOutgameMenuPlayMenuCancel = 53;
constexpr int32_t kStateOutgameMenuPlayMenuStart = 110;
constexpr int32_t kStateOutgameMenuPlayMenuBack = 111;
constexpr int32_t kStateOutgameMenuPlaySwitchScreen = 9;
constexpr int32_t kStateOutgameMenuPlayMainMenu = 12;
constexpr int32_t kDifficultyMenu = 14;
constexpr int32_t kStateOutgameMenuPlayLoadMenu = 27;
constexpr int32_t kStateOutgameMenuPlayOkOnly = 1;
constexpr int32_t kStateOutgameMenuPlayOkCancel = 2;
// Equal to the switch-screen value above but used differently: this one is a message box type,
// that one a message kind.
constexpr int32_t kStateOutgameMenuPlayProcessing = 9;
constexpr int32_t kStateOutgameMenuPlayAnswerOk = 1;
constexpr int32_t kStateOutgameMenuPlayWrongUser = 6;
// Indexed by button id, so the order must follow kContinue, kNewGame, kLoad, kBack.
constexpr const char* kButtons[] = {"but_continue", "but_new", "but_load", "but_back"};

Zendel::zdiSaveService* playSaves() { return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSaveService); }
// A missing save service counts as not ready, which lets callers use playSaves() without a null
// check once this has returned true.
bool storageReady()
{
    Zendel::zdiSaveService* saves = playSaves();
    return saves && saves->getDeviceStatus() == Zendel::zdiSaveDeviceReady;
}
} // namespace

puiStateOutgameMenuPlay::puiStateOutgameMenuPlay() : puiState("puiStateOutgameMenuPlay", kId) {}

puiStateOutgameMenuPlay::~puiStateOutgameMenuPlay() = default;

// Asks puiStateTop to bring up another screen. This menu is not closed by it; callers that want to
// leave also call requestClose().
void puiStateOutgameMenuPlay::switchTo(int32_t screenId)
{
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->postMessage(puiStateTop::kId, kStateOutgameMenuPlaySwitchScreen, screenId, 0, 0);
}

void puiStateOutgameMenuPlay::load()
{
    Zendel::zdiGuiService* service = loadOwnScene(kSceneFile);
    if (!service)
        return;
    setFocusController(&m_focus);
    m_focus.setWrap(true);
    m_focus.setActive(true, true);
    m_focus.resetFocus(false);
    m_focus.setFocusSound(guiSoundCue("ui_outgame_focus", "bk_ui.pgz"));
    CommonCore::zdUniString title;
    gcoGetLocalizedText("#GUI_TERM_OUTGAME_MENU_MAIN_PLAY", title);
    service->setTextWide(service->findControlDeep("ctl_background", m_scene), title.c_str() ? title.c_str() : u"");
    for (int32_t id = kContinue; id <= kBack; ++id)
    {
        guiControlItem button(service->findControlDeep(kButtons[id], m_scene));
        // A button missing from the scene gets no focus item, so a position in the focus list need
        // not equal a button id. Code that needs to know which button is meant compares
        // focusedId(), not the index.
        if (!button.isValid())
            continue;
        addFocusItem(button, id);
        if (id == kContinue)
            m_continueButton = button;
    }
    resetScreen();
    guiState::load();
}

// Picks the look of the button group for the current input device: device 1 plays "pad", every
// other value plays "mouse".
void puiStateOutgameMenuPlay::bindControls()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !m_scene)
        return;
    service->playAnimation(service->findControlDeep("grp_buttons", m_scene),
                           service->getInputDevice() == 1 ? "pad" : "mouse", 1.0f);
}

// Returns the menu to its idle step and asks the save service for the autosave again. Slot -1
// means there is none, either because the storage is not ready or because the service reported it,
// and Continue is then disabled.
void puiStateOutgameMenuPlay::refreshContinue()
{
    m_step = 0;
    m_loadingBox = 0;
    m_autosaveSlot = -1;
    if (storageReady())
        m_autosaveSlot = playSaves()->getAutosaveSlot();
    m_continueButton.setEnabled(m_autosaveSlot != -1);
}

// Used when the storage goes away while the menu is open. Only refreshContinue() sets the slot
// again, so Continue stays disabled until the next opening even if the storage returns earlier.
void puiStateOutgameMenuPlay::forgetAutosave()
{
    m_autosaveSlot = -1;
    m_continueButton.setEnabled(false);
    if (m_focus.focusedId() == kContinue)
        m_focus.focusFirstEnabled();
}

void puiStateOutgameMenuPlay::startOpen()
{
    guiState::startOpen();
    refreshContinue();
    // The focus never stays on a Continue that cannot be chosen.
    if (!m_continueButton.isEnabled() && m_focus.focusedId() == kContinue)
        m_focus.focusFirstEnabled();
    // Sets the current index once more, after Continue has been enabled or disabled and the focus
    // possibly moved.
    m_focus.setFocus(m_focus.getFocusIndex());
    setVisible(true);
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->playAnimation(m_scene, "Open", 1.0f);
}

// Leaves the opening phase on its first update, so the menu does not wait here for the "Open"
// animation to end.
void puiStateOutgameMenuPlay::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateOutgameMenuPlay::onOpened()
{
    setVisible(true);
    puiState::onOpened();
}

void puiStateOutgameMenuPlay::onFrameHook(const gcoFrameData*) {}

// Any step other than 0 means a load or a message box is pending, and input is dropped so that no
// second action can start. When validate and cancel arrive in the same frame, validate wins.
void puiStateOutgameMenuPlay::onInput(const gcoFrameData* frame)
{
    if (m_step != 0)
        return;
    int32_t command = 0;
    m_focus.handleInput(frame, command);
    if (puiIsCommandPressed(kStateOutgameMenuPlayMenuValidate) || puiIsCommandPressed(kStateOutgameMenuPlayMenuStart))
    {
        // The index can be negative when nothing is focused, and getItem() must not be reached
        // with it.
        const int32_t index = m_focus.getFocusIndex();
        if (index < 0 || index >= m_focus.getItemCount())
            return;
        m_focus.getItem(index).activate();
        onControlActivated(m_focus.focusedId());
    }
    else if (puiIsCommandPressed(kStateOutgameMenuPlayMenuCancel) || puiIsCommandPressed(kStateOutgameMenuPlayMenuBack))
        onControlActivated(kBack);
}

// Carries out a button, whether it came from validate or, for kBack, straight from a cancel
// command. Steps set here lock onInput() until updateOpen() or onMessage() clears them.
void puiStateOutgameMenuPlay::onControlActivated(int32_t buttonId)
{
    guiSoundCue(buttonId == kBack ? "ui_outgame_back" : "ui_outgame_valid", "bk_ui.pgz").play(0);
    puiStateTop* top = puiStateTop::getInstance();
    Zendel::zdiSaveService* saves = playSaves();
    switch (buttonId)
    {
    case kContinue:
    {
        if (m_autosaveSlot == -1 || !saves)
            break;
        // The load runs on after this call. Step 1 makes updateOpen() poll it each frame, and the
        // box id is kept so that the box can be closed when the load ends.
        m_load.start(m_autosaveSlot);
        m_step = 1;
        if (m_loadingBox == 0 && top)
            m_loadingBox = top->showSimpleMessageBox(kStateOutgameMenuPlayProcessing, "#GUI_OUTGAME_MENU_LOAD_LOADING",
                                                     kId, nullptr);
        break;
    }
    case kNewGame:
        // A new game is confirmed first only if autosaves exist. storageReady() comes first in the
        // test because it also rules out a null saves pointer.
        if (storageReady() && saves->getAutosaveCount() != 0)
        {
            Zendel::zdiGuiService* service = guiGuiService();
            // Without a GUI service the platform falls back to 0, which selects the PC wording.
            const int32_t platform = service ? service->getPlatform() : 0;
            m_step = 3;
            if (top)
                top->showSimpleMessageBox(kStateOutgameMenuPlayOkCancel,
                                          platform == 0   ? "#GUI_OUTGAME_MENU_PLAY_ERASE_AUTOSAVES_PC"
                                          : platform == 1 ? "#GUI_OUTGAME_MENU_PLAY_ERASE_AUTOSAVES_PS3"
                                                          : "#GUI_OUTGAME_MENU_PLAY_ERASE_AUTOSAVES",
                                          kId, nullptr);
        }
        else
        {
            switchTo(kDifficultyMenu);
            requestClose();
        }
        break;
    case kLoad:
        switchTo(kStateOutgameMenuPlayLoadMenu);
        break;
    case kBack:
        switchTo(kStateOutgameMenuPlayMainMenu);
        requestClose();
        m_focus.resetFocus(false);
        break;
    default:
        break;
    }
}

void puiStateOutgameMenuPlay::updateOpen(const gcoFrameData* frame)
{
    // The base update runs first in every step, also while a load is pending.
    puiState::updateOpen(frame);
    if (m_step == 0)
    {
        // While idle, the storage is checked each frame for as long as an autosave is known, so
        // Continue cannot be chosen after the device has gone.
        if (m_autosaveSlot != -1 && !storageReady())
            forgetAutosave();
        return;
    }
    if (m_step != 1)
        return;
    int32_t result = -1;
    // False means the load is still running, and the waiting box stays up until a later frame.
    if (!m_load.poll(result))
        return;
    puiStateTop* top = puiStateTop::getInstance();
    if (top)
        top->closeWaitMessageBox(m_loadingBox);
    m_loadingBox = 0;
    // Success needs both a result of 0 and a non-zero save handle. A result of 0 with no save
    // falls through to the failure box below.
    if (const Zendel::zdiHandle save = result == 0 ? m_load.takeSave() : 0)
    {
        // The main menu may still be open when Continue is chosen, so it is told to close as well
        // before the session manager is asked for the loaded game.
        if (guiState* mainMenu = top ? top->findDirectChildById(kStateOutgameMenuPlayMainMenu) : nullptr;
            mainMenu && mainMenu->isOpen())
            if (guiMessagesPool* pool = guiMessagesPool::getInstance())
                pool->sendMessage(kStateOutgameMenuPlayMainMenu, guiMessageKind::CLOSE, 0, 0, 0);
        requestClose();
        if (pmaSessionManager* sessions = pmaSessionManager::getInstance())
            sessions->requestLoadGame(save, false, nullptr);
        m_step = 0;
        return;
    }
    // Step 2 keeps input locked until the player has answered the failure box; onMessage() then
    // returns to step 0 and the menu can be used again.
    m_step = 2;
    if (top)
        top->showSimpleMessageBox(kStateOutgameMenuPlayOkOnly,
                                  result == kStateOutgameMenuPlayWrongUser ? "#GUI_OUTGAME_MENU_LOAD_WRONG_USER"
                                                                           : "#GUI_OUTGAME_MENU_LOAD_FAILED",
                                  kId, nullptr);
}

// Handles message box answers according to the step that is waiting for one. An answer arriving in
// step 1 changes nothing, so it cannot interrupt a running load.
void puiStateOutgameMenuPlay::onMessage(const guiMessage& message)
{
    puiState::onMessage(message);
    if (message.kind != puiStateMessageBox::kAnswerKind)
        return;
    if (m_step == 2)
        m_step = 0;
    else if (m_step == 3)
    {
        // Cleared before the answer is looked at, so a refusal simply unlocks the menu, while OK
        // goes on to the difficulty menu.
        m_step = 0;
        if (message.param1 == kStateOutgameMenuPlayAnswerOk)
        {
            switchTo(kDifficultyMenu);
            requestClose();
        }
    }
}

// Answers are handled even when the menu is closed, so a step waiting for one is still cleared.
// Other messages get the default treatment.
void puiStateOutgameMenuPlay::onMessageWhileClosed(const guiMessage& message)
{
    if (message.kind == puiStateMessageBox::kAnswerKind)
        onMessage(message);
    else
        guiState::onMessageWhileClosed(message);
}

void puiStateOutgameMenuPlay::startClose()
{
    puiState::startClose();
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->playAnimation(m_scene, "Close", 1.0f);
}

void puiStateOutgameMenuPlay::updateClosing(const gcoFrameData*) { advanceWhenSceneIdle(); }

void puiStateOutgameMenuPlay::onClosed()
{
    puiState::onClosed();
    // A save read while the menu went is never handed on: its world goes.
    m_load.drop();
    resetScreen();
}

void puiStateOutgameMenuPlay::resetScreen()
{
    guiState::resetScreen();
    // Only a negative index is reset, so a focus already held is not moved by this check. Back
    // resets the focus itself when it leaves the menu.
    if (m_focus.getFocusIndex() < 0)
        m_focus.resetFocus(false);
    setVisible(false);
}
} // namespace ZendelGame
