/*
 * Frames a running cutscene: it builds a picture sequence child and a dialogue child once, plays a
 * begin and an end animation on its frame control, and polls the game type while open to learn
 * when to leave. Each open frame also counts down the skip delay that startOpen reset, and opens
 * the dialogue layer once a dialogue player is properly under way. The skip key is refused until
 * that countdown has run out; it then goes to the dialogue player if there is one, else to the
 * first cutscene player.
 */
#include "Play/PlayGUI/puiStateCinematic.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoWorldHelpers.h"
#include "Interfaces/zdiInputService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiStateDialog.h"
#include "Play/PlayGUI/puiStateSequence2dManager.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayMain/pmaGameStateManager.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateCinematic::s_classDefinition;
const char* puiStateCinematic::getRegisteredName() { return "puiStateCinematic"; }
[[maybe_unused]] static const bool s_registeredPuiStateCinematic = puiStateCinematic::s_classDefinition.initAbstract(
    &puiState::s_classDefinition, sizeof(puiStateCinematic), &puiStateCinematic::getRegisteredName);

namespace
{
constexpr const char* kStateCinematicSourcePath = "PlayGUI\\puiStateCinematic";
constexpr uint32_t kSequenceManagerLine = 20;
constexpr uint32_t kDialogLine = 21;
} // namespace

puiStateCinematic::puiStateCinematic() : puiState("puiStateCinematic", kId) {}

void puiStateCinematic::load()
{
    // The pointer test keeps a second load from creating the child again and adding it twice.
    if (!m_sequenceManager)
    {
        m_sequenceManager =
            CommonCore::create<puiStateSequence2dManager>(kStateCinematicSourcePath, kSequenceManagerLine);
        addChild(m_sequenceManager);
    }
    if (Zendel::zdiGuiService* service = guiGuiService())
    {
        // The control is looked up inside m_scene, so the scene has to be loaded first; it stays
        // hidden until startOpen.
        loadOwnScene(kSceneFile);
        service->setVisible(m_scene, false);
        m_frameControl = service->findControl("scn_cinematic", m_scene);
    }
    if (!m_dialogScreen)
    {
        m_dialogScreen = CommonCore::create<puiStateDialog>(kStateCinematicSourcePath, kDialogLine);
        addChild(m_dialogScreen);
    }
    guiState::load();
    // Full screen: while it is up the input stays with it and its children.
    setVisible(true);
}

void puiStateCinematic::onMessage(const guiMessage& message) { puiState::onMessage(message); }

void puiStateCinematic::startOpen()
{
    puiState::startOpen();
    if (puiStateTop* top = puiStateTop::getInstance())
        top->setMenuBackground(0);
    if (Zendel::zdiGuiService* service = guiGuiService())
    {
        service->showScene(m_scene, true);
        service->setVisible(m_scene, true);
        service->playAnimation(m_frameControl, "start_begin_cin", 1.0f);
    }
    // Reset on each opening, so a later cutscene gets the full delay too. With frames of 0.25
    // seconds it runs 1, 0.75, 0.5, 0.25, 0, and onInput takes the key at 0.
    m_skipDelay = kSkipDelay;
}

void puiStateCinematic::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateCinematic::onOpened() { puiState::onOpened(); }

void puiStateCinematic::updateOpen(const gcoFrameData* frame)
{
    puiState::updateOpen(frame);
    if (m_sequenceManager)
        m_sequenceManager->open();
    if (frame)
        m_skipDelay -= frame->durations[1];
    const pciGacDialogPlayer* player = puiStateDialogBase::findCinematicPlayer();
    // No player counts as kIdle, so the tests below need no null check.
    const int32_t state = player ? player->getState() : pciGacDialogPlayer::kIdle;
    // kFinished is left out because the dialogue layer closes itself on a finished player;
    // counting it as running would ask for the layer again straight after.
    const bool running = state != pciGacDialogPlayer::kIdle && state != pciGacDialogPlayer::kStarting &&
                         state != pciGacDialogPlayer::kFinished;
    if (running && m_dialogScreen && !m_dialogScreen->isOpen())
        m_dialogScreen->open();
    if (pmaGameStateManager::getGameType(gcoWorldHelpers::getCurrentWorld()) != pgmGAcGameState::CUTSCENE)
        requestClose();
}

void puiStateCinematic::startClose()
{
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->playAnimation(m_frameControl, "start_end_cin", 1.0f);
    puiState::startClose();
}

void puiStateCinematic::updateClosing(const gcoFrameData*)
{
    // Holds the closing phase until the end animation has stopped. Without the service nothing can
    // be asked, so the phase moves on rather than hang.
    Zendel::zdiGuiService* service = guiGuiService();
    if (service && service->isAnimationPlaying(m_frameControl))
        return;
    nextTransitionPhase();
}

void puiStateCinematic::onClosed()
{
    // Hidden only now, after updateClosing has let the end animation play out.
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setVisible(m_scene, false);
    puiState::onClosed();
}

void puiStateCinematic::onFrameHook(const gcoFrameData*) {}

void puiStateCinematic::onInput(const gcoFrameData*)
{
    if (m_skipDelay > 0.0f)
        return;
    Zendel::zdiInputService* input = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getInputService);
    if (!input || !input->isKeyPressed(kCutsceneSkip))
        return;
    if (pciGacDialogPlayer* player = puiStateDialogBase::findCinematicPlayer())
    {
        if (m_sequenceManager)
            m_sequenceManager->skip();
        // An open dialogue layer takes the skip itself, otherwise the player is told directly. If
        // neither skipped a sentence, the sound at the end is left out.
        const bool skipped =
            m_dialogScreen && m_dialogScreen->isOpen() ? m_dialogScreen->skip() : player->skipSentence();
        if (!skipped)
            return;
    }
    else
    {
        pciCinematicManager* cinematics = pciCinematicManager::getInstanceGuarded();
        // The test for an empty list also guards the access to element 0 below.
        if (!cinematics || cinematics->getCutscenePlayers().isEmpty())
            return;
        cinematics->getCutscenePlayers()[0]->requestStop();
    }
    puiPlayUISound("ui_ingame_dialog_skip");
}
} // namespace ZendelGame
