/*
 * Carries out save requests and shows their progress and failure. A message sets the kind and
 * opens the state; m_savePhase then leads from 1 (requested) through 2 (handed over, opening
 * animation running) to 3 (waiting for the outcome) and back to 0 in onClosed. startSave, called
 * from startOpen or updateOpen, gives the session manager pointers to m_saveResult and m_saveDone,
 * which updateOpen polls. The object therefore has to outlive a running save.
 */
#include "Play/PlayGUI/puiStateAutosave.h"

#include "Common/CommonCore/zdStringUtil.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoWorldHelpers.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Interfaces/zdiSaveService.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiStateAutosaveFailed.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"
#include "Play/PlayMain/pmaSessionManager.h"

#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateAutosave::s_classDefinition;
const char* puiStateAutosave::getRegisteredName() { return "puiStateAutosave"; }
[[maybe_unused]] static const bool s_registeredPuiStateAutosave = puiStateAutosave::s_classDefinition.initAbstract(
    &puiState::s_classDefinition, sizeof(puiStateAutosave), &puiStateAutosave::getRegisteredName);

namespace
{
// The prologue's world is never autosaved after its load.
constexpr const char* kPrologue = "lvl00_csintro";
constexpr float kAutosaveDelay = 0.5f;
constexpr double kOutcomeDelay = 1.0;
constexpr double kStateAutosaveFailureShown = 2.0;
constexpr int32_t kStateAutosaveSavingPurpose = 3;
constexpr int32_t kCancelledResult = 2;
} // namespace

puiStateAutosave::puiStateAutosave() : puiState("puiStateAutosave", kId) {}

puiStateAutosave::~puiStateAutosave() = default;

double puiStateAutosave::hostTime() const
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    const double* time = host ? host->getTime() : nullptr;
    return time ? *time : 0.0;
}

void puiStateAutosave::load()
{
    Zendel::zdiGuiService* service = loadOwnScene(kSceneFile);
    if (!service)
        return;
    // The scene starts hidden although the state itself is visible; startSave shows it when the
    // indicator is wanted.
    service->setVisible(m_scene, false);
    setVisible(true);
    m_savingLabel = service->findControlDeep("lab_ingame_save_saving", m_scene);
    m_savingAnimation = service->findControlDeep("ctrl_saving_anim", m_scene);
    guiState::load();
}

// A request is what opens this state, so it must also be heard while the state is closed.
void puiStateAutosave::onMessageWhileClosed(const guiMessage& message) { onMessage(message); }

void puiStateAutosave::onMessage(const guiMessage& message)
{
    if (isOpen())
        puiState::onMessage(message);
    const int32_t kind = message.kind;
    if (kind != kAutosaveKind && kind != kDelayedAutosaveKind && kind != kRetriedAutosaveKind && kind != kQuicksaveKind)
        return;
    // A new request waits for the one running; a quicksave asked for but not
    // yet handed over may be replaced by an autosave.
    const bool free = m_savePhase == 0 || (m_saveKind == Quicksave && !m_quicksaveRunning && m_savePhase == 1);
    // A request refused here is dropped; nothing stores it. From phase 2 on, every kind is refused
    // until onClosed sets the phase back to 0.
    if (kind == kQuicksaveKind ? m_savePhase != 0 : !free)
        return;
    if (kind == kDelayedAutosaveKind || kind == kRetriedAutosaveKind)
    {
        Zendel::zdiWorld* world = gcoWorldHelpers::getCurrentWorld();
        const char* name = world ? world->getName() : nullptr;
        // Only the beginning of the name is compared, so longer names that start this way match
        // too. A plain autosave request skips this test.
        if (name && std::strncmp(name, kPrologue, std::strlen(kPrologue)) == 0)
            return;
    }
    m_saveKind = kind == kAutosaveKind          ? Autosave
                 : kind == kDelayedAutosaveKind ? DelayedAutosave
                 : kind == kRetriedAutosaveKind ? RetriedAutosave
                                                : Quicksave;
    // Only the delayed kind waits 0.5 seconds. A retried one has no delay but still starts in
    // updateOpen, not in startOpen.
    m_delay = m_saveKind == DelayedAutosave ? kAutosaveDelay : 0.0f;
    m_savePhase = 1;
    open();
}

bool puiStateAutosave::maySave() const
{
    // A quicksave ignores the autosave option; for the other kinds a missing settings manager
    // counts as switched off.
    pgmGameSettingsManager* settings = pgmGameSettingsManager::getInstance();
    if (m_saveKind != Quicksave && (!settings || settings->getSettings().gameOptions[pgmGameOptionAutosave] != 1))
        return false;
    Zendel::zdiSaveService* saves = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSaveService);
    const int32_t state =
        saves ? saves->getDeviceState(kStateAutosaveSavingPurpose) : Zendel::zdiSaveDeviceDisconnected;
    if (state == Zendel::zdiSaveDeviceFine)
    {
        const pmaSessionManager* sessions = pmaSessionManager::getInstance();
        return sessions && !sessions->isBusy();
    }
    // State 3 is refused without a notice. The remaining bad states start the failure screen,
    // unless the settings say to ignore such failures.
    if (state == 3)
        return false;
    if (!settings || !settings->isAutosaveFailureIgnored())
        puiStateAutosaveFailed::start(state, m_saveKind);
    return false;
}

// If m_saveDone is already set, the result stored with it is kept. Result 1 is neither 0 nor the
// cancelled value, so updateOpen shows the failed text.
void puiStateAutosave::refused()
{
    // Nothing was queued: the save failed, and the indicator says so.
    if (!m_saveDone)
        m_saveResult = 1;
    m_saveDone = true;
}

// Returns false only when maySave refuses, and the caller then closes the state. A quicksave the
// game state forbids still returns true, because its message has to be shown.
bool puiStateAutosave::startSave()
{
    if (!maySave())
        return false;
    m_delay = 0.0f;
    // Cleared before the request, since the manager may set it during the call and refused()
    // checks it.
    m_saveDone = false;
    m_failureShown = false;
    Zendel::zdiGuiService* service = guiGuiService();
    const int32_t platform = service ? service->getPlatform() : 0;
    const char* text = platform == 0   ? "#GUI_TERM_SAVING_LONG_PC"
                       : platform == 1 ? "#GUI_TERM_SAVING_LONG_PS3"
                                       : "#GUI_TERM_SAVING_LONG";
    pmaSessionManager* sessions = pmaSessionManager::getInstance();
    bool started = true;
    if (m_saveKind == Quicksave)
    {
        const pgmGAcGameState* state = puiGetGameState();
        if (state && state->canSave() && sessions)
        {
            m_quicksaveRunning = true;
            if (!sessions->requestSave(Zendel::kSaveSlotQuicksave, &m_saveResult, &m_saveDone, false))
                refused();
        }
        else
        {
            m_quicksaveRunning = false;
            m_saveDone = true;
            started = false;
            text = "#GUI_INGAME_QUICKSAVE_NOT_ALLOWED";
        }
    }
    else if (!sessions || !sessions->requestSave(Zendel::kSaveSlotAutosave, &m_saveResult, &m_saveDone,
                                                 m_saveKind == DelayedAutosave || m_saveKind == RetriedAutosave))
        refused();
    if (service)
    {
        // A PC autosave shows nothing; a quicksave, and every save on a console, shows the indicator.
        if (platform != 0 || m_saveKind == Quicksave)
        {
            service->setVisible(m_scene, true);
            service->playAnimation(m_scene, "Open", 1.0f);
        }
        // The label is visible only when no save was started; otherwise the animation stands in
        // its place until updateOpen reports a failure.
        service->setText(m_savingLabel, text, 0);
        service->setVisible(m_savingLabel, !started);
        service->setVisible(m_savingAnimation, started);
        service->playAnimation(service->getContentControl(m_savingAnimation), "Start_Saving", 1.0f);
    }
    m_savePhase = 2;
    return true;
}

void puiStateAutosave::startOpen()
{
    guiState::startOpen();
    if ((m_saveKind == Autosave || m_saveKind == Quicksave) && !startSave())
        requestClose();
}

void puiStateAutosave::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateAutosave::onOpened() { puiState::onOpened(); }

void puiStateAutosave::onInput(const gcoFrameData*) {}

void puiStateAutosave::updateOpen(const gcoFrameData* frame)
{
    puiState::updateOpen(frame);
    Zendel::zdiGuiService* service = guiGuiService();
    if (m_savePhase == 1)
    {
        // With frames of 0.033 seconds a delay of 0.5 runs out in the 16th update (0.528).
        m_delay -= frame ? frame->durations[0] : 0.0f;
        if (m_delay <= 0.0f && !startSave())
            requestClose();
    }
    else if (m_savePhase == 2)
    {
        // The outcome is not looked at until the opening animation ends, and then not for another
        // second, so the indicator of a quick save does not just flash by.
        if (service && service->isAnimationPlaying(m_scene))
            return;
        m_savePhase = 3;
        m_outcomeTime = hostTime() + kOutcomeDelay;
    }
    else if (m_savePhase == 3)
    {
        if (!m_saveDone || hostTime() <= m_outcomeTime)
            return;
        // If phase 3 begins at 10.0, the deadline is 11.0. A failure reported by then is shown at
        // the first update past it and the deadline moves to 13.0, after which the state closes.
        // m_failureShown keeps this from repeating.
        if (!m_failureShown && m_saveResult != 0)
        {
            m_failureShown = true;
            m_outcomeTime += kStateAutosaveFailureShown;
            if (service)
            {
                service->setText(m_savingLabel,
                                 m_saveResult == kCancelledResult ? "#GUI_OUTGAME_MENU_AUTOSAVE_CANCELED"
                                                                  : "#GUI_OUTGAME_MENU_SAVE_FAILED",
                                 0);
                service->setVisible(m_savingLabel, true);
                service->setVisible(m_savingAnimation, false);
            }
        }
        else
            requestClose();
    }
}

void puiStateAutosave::startClose()
{
    puiState::startClose();
    Zendel::zdiGuiService* service = guiGuiService();
    // A PC autosave leaves the scene hidden, so there is nothing to animate away.
    if (service && service->isVisible(m_scene))
        service->playAnimation(m_scene, "Close", 1.0f);
}

void puiStateAutosave::updateClosing(const gcoFrameData*) { advanceWhenSceneIdle(); }

void puiStateAutosave::onClosed()
{
    if (Zendel::zdiGuiService* service = guiGuiService())
    {
        service->releaseControl(service->getContentControl(m_savingAnimation));
        service->setVisible(m_scene, false);
    }
    // Frees the state: with the phase left at 3, onMessage would refuse every later request.
    m_savePhase = 0;
    m_quicksaveRunning = false;
    puiState::onClosed();
}
} // namespace ZendelGame
