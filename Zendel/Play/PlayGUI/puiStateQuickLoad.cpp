/*
 * Carries a quick load from the key message to the session manager, with m_quickState as the
 * thread through it. onMessage() sets 1 and opens the screen, startOpen() starts the read and sets
 * 2, and updateOpen() polls until the read ends. A good save is handed over and the screen closes;
 * anything else sets 3 and holds the failure scene up for a while. onClosed() returns the state to
 * 0, and until then further requests are dropped.
 */
#include "Play/PlayGUI/puiStateQuickLoad.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Interfaces/zdiAsyncService.h"
#include "Interfaces/zdiSaveService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayMain/pmaSessionManager.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateQuickLoad::s_classDefinition;
const char* puiStateQuickLoad::getRegisteredName() { return "puiStateQuickLoad"; }
[[maybe_unused]] static const bool s_registeredPuiStateQuickLoad = puiStateQuickLoad::s_classDefinition.initAbstract(
    &guiState::s_classDefinition, sizeof(puiStateQuickLoad), &puiStateQuickLoad::getRegisteredName);

namespace
{
constexpr int32_t kAutosaveScreen = 96;
constexpr int32_t kAutosaveFailedScreen = 97;
constexpr int32_t kStateQuickLoadProcessing = 9;
// A failed quick load keeps its scene up at least this long.
constexpr double kStateQuickLoadFailureShown = 3.0;
} // namespace

puiStateQuickLoad::puiStateQuickLoad() : guiState("puiStateQuickLoad", kId) {}

puiStateQuickLoad::~puiStateQuickLoad() = default;

void puiStateQuickLoad::load()
{
    Zendel::zdiGuiService* service = loadOwnScene(kSceneFile);
    if (!service)
        return;
    service->setVisible(m_scene, false);
    setVisible(true);
    guiState::load();
}

// The request normally finds this screen closed, so the closed case needs the same handling as the
// open one.
void puiStateQuickLoad::onMessageWhileClosed(const guiMessage& message) { onMessage(message); }

void puiStateQuickLoad::onMessage(const guiMessage& message)
{
    guiState::onMessage(message);
    if (message.kind != kQuickLoadKind || m_quickState != 0)
        return;
    // No quick load while an autosave runs or asks the player, nor without a quicksave.
    const puiStateTop* top = puiStateTop::getInstance();
    // Without a top state both lookups give null and nothing counts as busy.
    for (int32_t busy : {kAutosaveScreen, kAutosaveFailedScreen})
        if (const guiState* screen = top ? top->findDirectChildById(busy) : nullptr; screen && screen->isOpen())
            return;
    Zendel::zdiSaveService* saves = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSaveService);
    if (!saves || saves->getQuicksaveCount() == 0)
        return;
    // Set before open(), because startOpen() starts a read only when it finds 1 here.
    m_quickState = 1;
    open();
}

void puiStateQuickLoad::startOpen()
{
    guiState::startOpen();
    Zendel::zdiGuiService* service = guiGuiService();
    if (service)
        service->setVisible(m_scene, true);
    if (m_quickState != 1)
        return;
    m_load.start(Zendel::kSaveSlotQuicksave);
    m_quickState = 2;
    // An id of 0 means no box is up; it stays 0 when there is no top state to show one.
    if (m_waitBoxId == 0)
        if (puiStateTop* top = puiStateTop::getInstance())
            m_waitBoxId =
                top->showSimpleMessageBox(kStateQuickLoadProcessing, "#GUI_OUTGAME_MENU_LOAD_LOADING", kId, nullptr);
}

void puiStateQuickLoad::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateQuickLoad::updateOpen(const gcoFrameData* frame)
{
    guiState::updateOpen(frame);
    Zendel::zdiGuiService* service = guiGuiService();
    puiStateTop* top = puiStateTop::getInstance();
    if (m_quickState == 2)
    {
        // Only a result of 0 counts as success, so the initial -1 can't pass for one.
        int32_t result = -1;
        if (!m_load.poll(result))
            return;
        if (top)
            top->closeWaitMessageBox(m_waitBoxId);
        m_waitBoxId = 0;
        // The save is taken only after a good result, and a zero handle falls into the failure
        // branch as well.
        if (const Zendel::zdiHandle save = result == 0 ? m_load.takeSave() : 0)
        {
            if (pmaSessionManager* sessions = pmaSessionManager::getInstance())
                sessions->requestLoadGame(save, false, nullptr);
            requestClose();
        }
        else
        {
            // The failure has no box: the scene's own animation tells it.
            if (service)
                service->playAnimation(m_scene, "Open", 1.0f);
            m_quickState = 3;
        }
    }
    else if (m_quickState == 3)
    {
        const double now = frame ? frame->time : 0.0;
        // Zero means the clock has not started; the first update in state 3 starts it. A failure
        // first seen at 12.0 closes after 15.0, or later if the animation still plays. Without a
        // frame the time reads 0.0 and the wait can't run out.
        if (m_failTime == 0.0)
            m_failTime = now;
        if ((!service || !service->isAnimationPlaying(m_scene)) && now - m_failTime > kStateQuickLoadFailureShown)
        {
            requestClose();
            m_failTime = 0.0;
        }
    }
}

void puiStateQuickLoad::startClose()
{
    guiState::startClose();
    // After a successful load the state is still 2, so no "Quit" is played for a scene whose
    // "Open" never ran.
    if (m_quickState == 3)
        if (Zendel::zdiGuiService* service = guiGuiService())
            service->playAnimation(m_scene, "Quit", 1.0f);
}

void puiStateQuickLoad::updateClosing(const gcoFrameData*)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (service && service->isAnimationPlaying(m_scene))
        return;
    nextTransitionPhase();
}

void puiStateQuickLoad::onClosed()
{
    guiState::onClosed();
    // A save read while the screen went is never handed on: its world goes.
    m_load.drop();
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setVisible(m_scene, false);
    m_quickState = 0;
}
} // namespace ZendelGame
