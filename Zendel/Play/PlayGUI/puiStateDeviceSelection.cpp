/*
 * Works through a storage device choice as a state machine on m_step, driven by runStep while the
 * screen is open. Step 0 starts the device dialog, 1 waits for it and starts the mount, 2 waits
 * for the mount and reports a bad device state, 3 waits for that report and may ask about
 * autosaves, 4 waits for that answer, and 5 waits for the notice of a declined choice. Device
 * tasks are polled through m_deviceOp, while answers to message boxes arrive in onMessage, which
 * clears m_messageBoxId and so lets the waiting step go on.
 */
#include "Play/PlayGUI/puiStateDeviceSelection.h"

#include "Game/GameGUI/guiMessagesPool.h"
#include "Interfaces/zdiAsyncService.h"
#include "Interfaces/zdiPlatformService.h"
#include "Interfaces/zdiSaveService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiHostTask.h"
#include "Play/PlayGUI/puiStateMessageBox.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateDeviceSelection::s_classDefinition;
const char* puiStateDeviceSelection::getRegisteredName() { return "puiStateDeviceSelection"; }
[[maybe_unused]] static const bool s_registeredPuiStateDeviceSelection =
    puiStateDeviceSelection::s_classDefinition.initAbstract(
        &puiState::s_classDefinition, sizeof(puiStateDeviceSelection), &puiStateDeviceSelection::getRegisteredName);

namespace
{
// The first three are message box layouts; the last is no layout but the param1 of an answer that
// accepts.
constexpr int32_t kStateDeviceSelectionOkOnly = 1;
constexpr int32_t kStateDeviceSelectionOkCancel = 2;
constexpr int32_t kStateDeviceSelectionProcessing = 9;
constexpr int32_t kStateDeviceSelectionAnswerOk = 1;

Zendel::zdiSaveService* stateDeviceSelectionSaves()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSaveService);
}
Zendel::zdiAsyncService* stateDeviceSelectionTasks()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAsyncService);
}
Zendel::zdiUserId stateDeviceSelectionCurrentUser()
{
    Zendel::zdiPlatformService* platform = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPlatformService);
    return platform ? platform->getCurrentUser() : 0;
}
// Returns the box's id, which onMessage compares with param3 of the answer. 0 means that no box
// came up, so there is nothing to wait for.
int32_t askPlayer(int32_t layout, const char* key)
{
    puiStateTop* top = puiStateTop::getInstance();
    return top ? top->showSimpleMessageBox(layout, key, puiStateDeviceSelection::kId, nullptr) : 0;
}
} // namespace

puiStateDeviceSelection::puiStateDeviceSelection() : puiState("puiStateDeviceSelection", kId) {}

puiStateDeviceSelection::~puiStateDeviceSelection()
{
    // Covers a screen destroyed with a device task outstanding: the task is waited for before its
    // handle is released.
    if (m_deviceOp != Zendel::kNoAsyncHandle)
        if (Zendel::zdiAsyncService* async = stateDeviceSelectionTasks())
        {
            async->wait(m_deviceOp);
            async->release(m_deviceOp);
        }
}

void puiStateDeviceSelection::start(bool force, bool change, bool warnDisconnected, bool warnOverwriteAutosaves,
                                    int32_t deviceKind)
{
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->sendMessage(puiStateTop::kId, guiMessageKind::OPEN_CHILD, kId, 0, 0);
    puiStateTop* top = puiStateTop::getInstance();
    auto* screen = top ? gcoInstanceAs<puiStateDeviceSelection>(top->findDirectChildById(kId)) : nullptr;
    // Without the top state or a child of this class the caller's parameters are dropped.
    if (!screen)
        return;
    screen->m_force = force;
    screen->m_change = change;
    screen->m_warnDisconnected = warnDisconnected;
    screen->m_warnOverwriteAutosaves = warnOverwriteAutosaves;
    screen->m_deviceKind = deviceKind;
}

void puiStateDeviceSelection::load()
{
    guiState::load();
    setVisible(true);
}

void puiStateDeviceSelection::startOpen()
{
    guiState::startOpen();
    m_force = false;
    m_change = false;
    m_warnDisconnected = true;
    m_deviceKind = 0;
    // Cleared on each opening, so that a choice to ignore failed autosaves does not outlast a new
    // device selection.
    if (pgmGameSettingsManager* settings = pgmGameSettingsManager::getInstance())
        settings->setAutosaveFailureIgnored(false);
    m_step = 0;
}

void puiStateDeviceSelection::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateDeviceSelection::updateClosing(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateDeviceSelection::onInput(const gcoFrameData*) {}

void puiStateDeviceSelection::onMessage(const guiMessage& message)
{
    puiState::onMessage(message);
    // An id of 0 means no answer is awaited; without that test a message whose param3 is 0 would
    // match.
    if (message.kind != puiStateMessageBox::kAnswerKind || m_messageBoxId == 0 || message.param3 != m_messageBoxId)
        return;
    // Clearing the id is what releases steps 3 and 5. Only the question of step 4 depends on which
    // button was pressed.
    m_messageBoxId = 0;
    if (m_step != 4)
        return;
    if (message.param1 == kStateDeviceSelectionAnswerOk)
        requestClose();
    else
    {
        // Cancel: the player picks a device again, as a first choice.
        m_change = false;
        // updateOpen starts over from the device dialog, with m_force still as it was. As m_change
        // is now false, declining this time brings up the notice in step 1.
        m_step = 0;
    }
}

void puiStateDeviceSelection::updateOpen(const gcoFrameData* frame)
{
    puiState::updateOpen(frame);
    // Steps that end at once lead on within the same frame.
    for (int32_t before = -1; before != m_step && isMain() && !isClosing();)
    {
        // Example: when the mount ends with nothing to report and no autosave question is due, one
        // pass runs step 2 and the next step 3, which asks to close and leaves m_step at 3, so the
        // loop ends.
        before = m_step;
        runStep();
    }
}

void puiStateDeviceSelection::runStep()
{
    Zendel::zdiSaveService* service = stateDeviceSelectionSaves();
    puiStateTop* top = puiStateTop::getInstance();
    int32_t result = 0;
    switch (m_step)
    {
    case 0:
        m_deviceOp = service ? service->selectDevice(stateDeviceSelectionCurrentUser(), m_force, m_change)
                             : Zendel::kNoAsyncHandle;
        m_step = 1;
        break;
    case 1:
        if (!puiHostTaskEnded(m_deviceOp, result))
            break;
        // A missing service is handled like a declined dialog. If the player had asked for the
        // change, no notice is shown: m_messageBoxId stays 0 and step 5 closes at once.
        if (result == 1 || !service)
        {
            if (!m_change)
                m_messageBoxId = askPlayer(kStateDeviceSelectionOkOnly, "#GUI_OUTGAME_DEVICESELECTION_DECLINED");
            m_step = 5;
            break;
        }
        // The waiting box has an id of its own, so it never holds up the steps that wait on
        // m_messageBoxId.
        m_waitBoxId = askPlayer(kStateDeviceSelectionProcessing, "#GUI_OUTGAME_MENU_START_PROCESSING");
        m_deviceOp = service->mountDevice(stateDeviceSelectionCurrentUser());
        m_step = 2;
        break;
    case 2:
    {
        if (!puiHostTaskEnded(m_deviceOp, result))
            break;
        if (top && m_waitBoxId)
            top->closeWaitMessageBox(m_waitBoxId);
        m_waitBoxId = 0;
        // The report rests on the device's state for m_deviceKind, not on the result of the mount
        // task. At most one of the three boxes is shown, and a disconnected device is passed over
        // unless m_warnDisconnected is set.
        const int32_t state = service ? service->getDeviceState(m_deviceKind) : 0;
        if (state == Zendel::zdiSaveDeviceFull)
            m_messageBoxId = askPlayer(kStateDeviceSelectionOkOnly, "#GUI_OUTGAME_DEVICESELECTION_FULL");
        else if (state == Zendel::zdiSaveDeviceFullWithSaves)
            m_messageBoxId = askPlayer(kStateDeviceSelectionOkOnly, "#GUI_OUTGAME_DEVICESELECTION_FULL_EXISTING_SAVES");
        else if (state == Zendel::zdiSaveDeviceDisconnected && m_warnDisconnected)
            m_messageBoxId = askPlayer(kStateDeviceSelectionOkOnly, "#GUI_OUTGAME_DEVICESELECTION_DISCONNECTED");
        // Taken even when no box came up; m_messageBoxId is then 0 and step 3 goes straight on.
        m_step = 3;
        break;
    }
    case 3:
        if (m_messageBoxId != 0)
            break;
        // Reached only after a report from step 2 has been answered, so the two boxes do not
        // overlap. The question needs a ready device that already holds autosaves; otherwise the
        // screen is done.
        if (m_warnOverwriteAutosaves && service && service->getDeviceStatus() == Zendel::zdiSaveDeviceReady &&
            service->getAutosaveCount() != 0)
        {
            // While no box is free the question waits for the next frame.
            m_messageBoxId =
                askPlayer(kStateDeviceSelectionOkCancel, "#GUI_OUTGAME_DEVICESELECTION_OVERWRITE_AUTOSAVES");
            if (m_messageBoxId != 0)
                m_step = 4;
        }
        else
            requestClose();
        break;
    case 5:
        if (m_messageBoxId == 0)
            requestClose();
        break;
    // Step 4 lands here: it ends through onMessage, which either closes the screen or goes back to
    // step 0.
    default:
        break;
    }
}

void puiStateDeviceSelection::onClosed()
{
    // A device task still running is waited for: its handle is not lost.
    if (m_deviceOp != Zendel::kNoAsyncHandle)
    {
        int32_t ignored = 0;
        if (Zendel::zdiAsyncService* async = stateDeviceSelectionTasks())
            async->wait(m_deviceOp);
        puiHostTaskEnded(m_deviceOp, ignored);
    }
    // A close during step 2 leaves the waiting box up, and that step will not run again to take it
    // down.
    if (m_waitBoxId)
        if (puiStateTop* top = puiStateTop::getInstance())
            top->closeWaitMessageBox(m_waitBoxId);
    m_waitBoxId = 0;
    // With the id at 0, onMessage ignores an answer that arrives late.
    m_messageBoxId = 0;
    puiState::onClosed();
}
} // namespace ZendelGame
