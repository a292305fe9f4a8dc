/*
 * Runs the dialogue after a failed autosave as three steps kept in m_step: updateOpen shows the
 * question, onMessage takes the answer, and updateOpen then waits for the device selection before
 * it may post a new save request. The reason and the save kind come from start(), which writes
 * them straight into the instance found under the top state. startOpen and onClosed belong
 * together: what the first blocks or disables in the host, the second gives back, whichever way
 * the dialogue ended.
 */
#include "Play/PlayGUI/puiStateAutosaveFailed.h"

#include "Common/CommonCore/zdUniString.h"
#include "Game/GameCore/gcoLocalizedText.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Interfaces/zdiInputService.h"
#include "Interfaces/zdiSaveService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiStateAutosave.h"
#include "Play/PlayGUI/puiStateDeviceSelection.h"
#include "Play/PlayGUI/puiStateMessageBox.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateAutosaveFailed::s_classDefinition;
const char* puiStateAutosaveFailed::getRegisteredName() { return "puiStateAutosaveFailed"; }
[[maybe_unused]] static const bool s_registeredPuiStateAutosaveFailed =
    puiStateAutosaveFailed::s_classDefinition.initAbstract(&puiState::s_classDefinition, sizeof(puiStateAutosaveFailed),
                                                           &puiStateAutosaveFailed::getRegisteredName);

namespace
{
constexpr int32_t kStateAutosaveFailedOkCancel = 2;
constexpr int32_t kStateAutosaveFailedAnswerOk = 1;
constexpr int32_t kStateAutosaveFailedMenuContext = 3;
constexpr int32_t kStateAutosaveFailedSavingPurpose = 3;

Zendel::zdiInputService* failedInput() { return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getInputService); }
} // namespace

puiStateAutosaveFailed::puiStateAutosaveFailed() : puiState("puiStateAutosaveFailed", kId) {}

puiStateAutosaveFailed::~puiStateAutosaveFailed() = default;

void puiStateAutosaveFailed::start(int32_t deviceState, int32_t saveKind)
{
    // The open request goes out before the screen is looked up, so it stands even when no instance
    // is found; only the two values are then not stored.
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->sendMessage(puiStateTop::kId, guiMessageKind::OPEN_CHILD, kId, 0, 0);
    puiStateTop* top = puiStateTop::getInstance();
    auto* screen = top ? gcoInstanceAs<puiStateAutosaveFailed>(top->findDirectChildById(kId)) : nullptr;
    if (!screen)
        return;
    screen->m_deviceState = deviceState;
    screen->m_saveKind = saveKind;
}

void puiStateAutosaveFailed::load()
{
    guiState::load();
    setVisible(true);
}

void puiStateAutosaveFailed::startOpen()
{
    guiState::startOpen();
    if (Zendel::zdiInputService* input = failedInput())
    {
        // Must be matched by endBlock with the same argument, which onClosed calls.
        input->beginBlock(0);
        input->setInputMode(kStateAutosaveFailedMenuContext, true, 0);
    }
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        host->disableAutosave();
    // A reopened screen has to ask again. The device state and save kind are left alone here,
    // because start() may already have written them.
    m_step = 0;
}

void puiStateAutosaveFailed::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateAutosaveFailed::updateClosing(const gcoFrameData*) { nextTransitionPhase(); }

// Left empty because the answer arrives as a message, not as input read here.
void puiStateAutosaveFailed::onInput(const gcoFrameData*) {}

void puiStateAutosaveFailed::updateOpen(const gcoFrameData* frame)
{
    puiState::updateOpen(frame);
    puiStateTop* top = puiStateTop::getInstance();
    if (m_step == 0)
    {
        // The text is the reason, a space and the question. For a device state other than full or
        // disconnected no reason is put in front, and the question is still asked.
        CommonCore::zdUniString text;
        if (m_deviceState == Zendel::zdiSaveDeviceFull)
            gcoGetLocalizedText("#GUI_AUTOSAVE_DEVICE_FULL", text);
        else if (m_deviceState == Zendel::zdiSaveDeviceDisconnected)
            gcoGetLocalizedText("#GUI_AUTOSAVE_DEVICE_UNREACHABLE", text);
        text.appendChar(u' ');
        CommonCore::zdUniString question;
        gcoGetLocalizedText("#GUI_AUTOSAVE_RETRY_OR_ABORT", question);
        text.append(question);
        puiLocalizeText(text);
        // Only a nonzero result moves on to step 1. When the box could not be shown, step 0 runs
        // again on the next update and tries once more.
        if (top &&
            top->showWideMessageBox(kStateAutosaveFailedOkCancel, text.c_str() ? text.c_str() : u"", kId, nullptr) != 0)
            m_step = 1;
    }
    else if (m_step == 2)
    {
        // A missing device selection counts as closed, so the screen cannot hang in this step.
        const guiState* device = top ? top->findDirectChildById(puiStateDeviceSelection::kId) : nullptr;
        if (device && device->isOpen())
            return;
        // The save is asked for again only when the device is ready and not full for the saving
        // purpose; otherwise the screen closes without a request.
        Zendel::zdiSaveService* saves = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSaveService);
        if (saves && saves->getDeviceStatus() == Zendel::zdiSaveDeviceReady &&
            saves->getDeviceState(kStateAutosaveFailedSavingPurpose) != Zendel::zdiSaveDeviceFull)
            if (guiMessagesPool* pool = guiMessagesPool::getInstance())
                pool->sendMessage(puiStateAutosave::kId,
                                  m_saveKind == puiStateAutosave::DelayedAutosave
                                      ? puiStateAutosave::kRetriedAutosaveKind
                                      : puiStateAutosave::kAutosaveKind,
                                  0, 0, 0);
        requestClose();
    }
}

void puiStateAutosaveFailed::onMessage(const guiMessage& message)
{
    puiState::onMessage(message);
    // Answers count only in step 1, so one that arrives before the box is up or after the choice
    // was made changes nothing.
    if (message.kind != puiStateMessageBox::kAnswerKind || m_step != 1)
        return;
    if (message.param1 == kStateAutosaveFailedAnswerOk)
    {
        puiStateDeviceSelection::start(false, false, true, true, 1);
        m_step = 2;
    }
    else
    {
        // Reached by each answer other than OK, so a new button value would also mean going on
        // without autosaving.
        if (pgmGameSettingsManager* settings = pgmGameSettingsManager::getInstance())
            settings->setAutosaveFailureIgnored(true);
        requestClose();
    }
}

void puiStateAutosaveFailed::onClosed()
{
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        host->retryAutosave();
    if (Zendel::zdiInputService* input = failedInput())
        input->endBlock(0);
    puiState::onClosed();
}
} // namespace ZendelGame
