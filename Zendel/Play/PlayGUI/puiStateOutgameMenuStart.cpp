/*
 * Runs the start screen as a small step machine that is moved on from two sides: a press in
 * onInput leaves step 0, and updateOpen carries the later steps forward as host operations finish.
 * One handle, m_operation, holds whichever operation is in flight, so selectPlayer and
 * startDeviceCheck both release the earlier one before storing their own. Platform 0 skips the
 * wait and enters at the storage check from onOpened. The state does not switch screens itself; it
 * posts a request to the top state.
 */
#include "Play/PlayGUI/puiStateOutgameMenuStart.h"

#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Interfaces/zdiInputService.h"
#include "Interfaces/zdiPlatformService.h"
#include "Interfaces/zdiSaveService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayCore/pcoInputManager.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateOutgameMenuStart::s_classDefinition;
const char* puiStateOutgameMenuStart::getRegisteredName() { return "puiStateOutgameMenuStart"; }
// The bool exists so that initAbstract runs during static initialisation. Statics of one file are
// initialised in order, so the definition object has to stay above this line.
[[maybe_unused]] static const bool s_registeredPuiStateOutgameMenuStart =
    puiStateOutgameMenuStart::s_classDefinition.initAbstract(
        &puiState::s_classDefinition, sizeof(puiStateOutgameMenuStart), &puiStateOutgameMenuStart::getRegisteredName);

namespace
{
Zendel::zdiAsyncService* async() { return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAsyncService); }

constexpr int32_t kStateOutgameMenuStartMenuValidate = 52;
constexpr int32_t kStateOutgameMenuStartMenuStart = 110;
constexpr int32_t kStateOutgameMenuStartMenuContext = 3;
constexpr int32_t kControllerCount = 7;
// The controller value that stands for controller 0 when no prompt waits.
constexpr int32_t kFirstControllerAlias = 11;
// This 9 is the id of a child of the top state, while the equal value below is a message kind; the
// two are not interchangeable.
constexpr int32_t kDeviceSelection = 9;
constexpr int32_t kStateOutgameMenuStartMainMenu = 12;
constexpr int32_t kGraphicStart = 19;
constexpr int32_t kStateOutgameMenuStartSwitchScreen = 9;
constexpr uint32_t kStateOutgameMenuStartFillScreenFlag = 0x800;

// The first float holds how many values follow, and the values start at index 1. With {2, 0, 1}
// the count is 2, values[1] is zero and values[2] is not, so the command counts as pressed. A
// missing input or missing values read as not pressed.
bool commandPressed(Zendel::zdiPlayerInput* input, int32_t command)
{
    if (!input)
        return false;
    const float* values = input->getCommandValues(command);
    if (!values)
        return false;
    const int32_t count = static_cast<int32_t>(values[0]);
    // Index 8 is the last one read, whatever the count says; a count of zero or less skips the
    // loop.
    for (int32_t i = 1; i <= count && i <= 8; ++i)
        if (values[i] != 0.0f)
            return true;
    return false;
}
} // namespace

puiStateOutgameMenuStart::puiStateOutgameMenuStart() : puiState("puiStateOutgameMenuStart", kId) {}

puiStateOutgameMenuStart::~puiStateOutgameMenuStart() { releaseOperation(); }

// Can be called at any time, since an empty handle returns at once. The handle is forgotten even
// when there is no async service to release it.
void puiStateOutgameMenuStart::releaseOperation()
{
    if (m_operation == Zendel::kNoAsyncHandle)
        return;
    if (Zendel::zdiAsyncService* tasks = async())
        tasks->release(m_operation);
    m_operation = Zendel::kNoAsyncHandle;
}

void puiStateOutgameMenuStart::load()
{
    Zendel::zdiGuiService* service = loadOwnScene(kSceneFile);
    if (!service)
        return;
    m_screenControl.setHandle(service->findControlDeep("scn_outgame_menu_start", m_scene));
    m_pressGroup.setHandle(service->findControlDeep("grp_outgame_menu_start_press_plat", m_scene));
    const Zendel::zdiGuiHandle background = service->findControlDeep("scn_background", m_scene);
    service->setDisplayOrder(background, 4);
    service->setFlags(background, kStateOutgameMenuStartFillScreenFlag, 1, 1);
    // The prompt is looked for inside the press group, so m_pressGroup must have its handle by
    // now. Without a prompt, updateOpen picks a player by itself.
    m_hasPressPrompt = service->hasControl("lab_outgame_menu_start_press", m_pressGroup.getHandle());
    resetScreen();
    guiState::load();
}

void puiStateOutgameMenuStart::resetScreen() { setVisible(false); }

void puiStateOutgameMenuStart::startOpen()
{
    puiState::startOpen();
    if (puiStateTop* top = puiStateTop::getInstance(); top && top->isBackgroundClosed(1))
        top->setMenuBackground(1);
    if (Zendel::zdiInputService* input = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getInputService))
        input->setInputMode(kStateOutgameMenuStartMenuContext, true, 0);
    // Every opening waits for a press again, whatever step the last one ended on.
    m_step = 0;
    setVisible(true);
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    service->playAnimation(m_scene, "Normal", 1.0f);
    m_screenControl.playAnimation("StartTransition");
    if (m_hasPressPrompt)
        m_pressGroup.playAnimation("Highlight");
    if (service->getPlatform() == 0)
    {
        service->setVisible(service->findControlDeep("grp_outgame_menu_start_press_pc", m_scene), false);
        service->setVisible(service->findControlDeep("grp_outgame_menu_start_press_360", m_scene), false);
    }
}

// Opening does not wait for the animations started in startOpen; the first update already moves
// on.
void puiStateOutgameMenuStart::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateOutgameMenuStart::onOpened()
{
    puiState::onOpened();
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || service->getPlatform() != 0)
        return;
    // The PC never waits for a press: the user selection is started but not
    // awaited (its handle is let go), and the storage check follows at once.
    selectPlayer(0);
    releaseOperation();
    startDeviceCheck();
    // selectPlayer has just raised the step from 0 to 1. Left at 1, updateOpen would read the
    // storage check's result as the answer of the user selection.
    m_step = 2;
}

void puiStateOutgameMenuStart::onInput(const gcoFrameData*)
{
    // Once a player is chosen, further presses are ignored until a refused selection sets the step
    // back to 0.
    if (m_step != 0)
        return;
    Zendel::zdiInputService* input = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getInputService);
    if (!input)
        return;
    // Controllers 0 to 6 are asked in order and the first one pressed wins, so of two presses in
    // the same frame the lower number is taken.
    for (int32_t controller = 0; controller < kControllerCount; ++controller)
    {
        Zendel::zdiPlayerInput* player = input->getPlayerInput(controller);
        if (!commandPressed(player, kStateOutgameMenuStartMenuValidate) &&
            !commandPressed(player, kStateOutgameMenuStartMenuStart))
            continue;
        guiSoundCue("ui_outgame_valid").play(0);
        selectPlayer(controller);
        if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
            host->playMusic("bk_music_main_menu.pgz", "music_main_menu", 0);
        return;
    }
}

// Makes the controller the player's input and starts the user selection, whose outcome updateOpen
// collects at step 1. It expects step 0, because it raises the step rather than setting it.
void puiStateOutgameMenuStart::selectPlayer(int32_t controller)
{
    if (controller == kFirstControllerAlias)
        controller = 0;
    guiSoundCue("ui_outgame_press_start_screen").play(0);
    m_pressGroup.setVisible(false);
    Zendel::zdiInputService* input = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getInputService);
    if (pcoInputManager* manager = pcoInputManager::getInstanceGuarded())
        manager->selectPlayerInput(input ? input->getPlayerInput(controller) : nullptr);
    releaseOperation();
    // Without a platform service the handle stays empty, which pollOperation reports as done with
    // result 0, so the screen still moves on.
    if (Zendel::zdiPlatformService* platform = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPlatformService))
        m_operation = platform->selectUser(controller);
    ++m_step;
}

// Starts the check for the platform's current user, so it comes after the selection. If either
// service is missing the handle stays empty and step 2 passes straight through.
void puiStateOutgameMenuStart::startDeviceCheck()
{
    Zendel::zdiPlatformService* platform = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPlatformService);
    Zendel::zdiSaveService* saves = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSaveService);
    releaseOperation();
    if (platform && saves)
        m_operation = saves->checkStorage(platform->getCurrentUser());
}

// Returns true once the operation is over and writes the result only then; result may be null when
// the caller does not need it. Finishing releases the handle, so a later call would report 0
// instead of the real result. Without an async service it returns false, and the step keeps
// waiting.
bool puiStateOutgameMenuStart::pollOperation(int32_t* result)
{
    Zendel::zdiAsyncService* tasks = async();
    if (!tasks)
        return false;
    // An operation the host did not take counts as done and accepted.
    if (m_operation == Zendel::kNoAsyncHandle)
    {
        if (result)
            *result = 0;
        return true;
    }
    if (!tasks->isDone(m_operation))
        return false;
    // The result has to be fetched before the release below gives the handle up.
    if (result)
        *result = tasks->getResult(m_operation);
    releaseOperation();
    return true;
}

void puiStateOutgameMenuStart::updateOpen(const gcoFrameData* frame)
{
    puiState::updateOpen(frame);
    int32_t result = 0;
    switch (m_step)
    {
    case 0:
        // Passes 11, which selectPlayer turns into controller 0. Step 1 is first looked at in the
        // next update, as the switch has already chosen its case.
        if (!m_hasPressPrompt)
            selectPlayer(kFirstControllerAlias);
        break;
    case 1:
        if (!pollOperation(&result))
            break;
        // A nonzero result refuses the user: the input is detached, the prompt returns and the
        // wait starts over. On a scene without a prompt the next update selects controller 0
        // again.
        if (result != 0)
        {
            if (pcoInputManager* manager = pcoInputManager::getInstanceGuarded())
                manager->selectPlayerInput(nullptr);
            m_pressGroup.setVisible(true);
            m_step = 0;
        }
        else
        {
            startDeviceCheck();
            m_step = 2;
        }
        break;
    case 2:
        // The result of the storage check is not looked at; the settings are loaded whichever way
        // it ended.
        if (!pollOperation(nullptr))
            break;
        if (pgmGameSettingsManager* settings = pgmGameSettingsManager::getInstance())
        {
            settings->loadProfileSettings();
            settings->applySettings();
        }
        m_step = 3;
        break;
    case 3:
    {
        guiStateTop* top = guiStateTop::getInstance();
        guiState* devices = top ? top->findDirectChildById(kDeviceSelection) : nullptr;
        // While the device selection is open the switch is held back and tried again in the next
        // update.
        if (devices && devices->isOpen())
            break;
        Zendel::zdiPlatformService* platform = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPlatformService);
        if (platform)
            platform->setPresence(platform->getCurrentUser(), "in_menus");
        const pgmGameSettingsManager* settings = pgmGameSettingsManager::getInstance();
        // With firstStart at 1 the message asks for screen 19; with 0, or without a settings
        // manager, it asks for 12.
        const bool calibrate = settings && settings->getSettings().firstStart != 0;
        if (guiMessagesPool* pool = guiMessagesPool::getInstance())
            pool->postMessage(puiStateTop::kId, kStateOutgameMenuStartSwitchScreen,
                              calibrate ? kGraphicStart : kStateOutgameMenuStartMainMenu, 0, 0);
        break;
    }
    default:
        break;
    }
}

void puiStateOutgameMenuStart::startClose()
{
    puiState::startClose();
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->playAnimation(m_scene, "Close", 1.0f);
}

void puiStateOutgameMenuStart::updateClosing(const gcoFrameData*) { advanceWhenSceneIdle(); }

void puiStateOutgameMenuStart::onClosed()
{
    puiState::onClosed();
    resetScreen();
}
} // namespace ZendelGame
