#include "Play/PlayGUI/puiStateDialog.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayGUI/puiStateDialogChoices.h"
#include "Play/PlayGUI/puiStateDialogSubtitles.h"
#include "Play/PlayLibrary/Dialogs/pliDialog.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeText.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateDialog::s_classDefinition;
const char* puiStateDialog::getRegisteredName() { return "puiStateDialog"; }
[[maybe_unused]] static const bool s_registeredPuiStateDialog = puiStateDialog::s_classDefinition.initAbstract(
    &puiStateDialogBase::s_classDefinition, sizeof(puiStateDialog), &puiStateDialog::getRegisteredName);

namespace
{
constexpr uint32_t kChoicesLine = 20;
} // namespace

puiStateDialog::puiStateDialog() : puiStateDialogBase("puiStateDialog", kId) {}

void puiStateDialog::load()
{
    if (Zendel::zdiGuiService* service = guiGuiService())
    {
        m_scene = service->loadSubScene(kSceneFile, "scn_dialog");
        service->prepareScene(m_scene);
        service->setVisible(m_scene, false);
    }
    createSubtitles(kSceneFile);
    if (!m_choices)
    {
        m_choices = CommonCore::create<puiStateDialogChoices>("PlayGUI\\puiStateDialog", kChoicesLine);
        addChild(m_choices);
    }
    resetScreen();
    puiState::load();
}

void puiStateDialog::onMessage(const guiMessage& message)
{
    if (message.kind == guiMessageKind::HOST_EVENT && message.param2)
    {
        switch (codeForPlayer(reinterpret_cast<const gcoGameEvent*>(message.param2)))
        {
        case gcoGameplayEventCode::DIALOG_START_SENTENCE:
            queueEvent(kSentenceStarts);
            break;
        case gcoGameplayEventCode::DIALOG_END_SENTENCE:
            queueEvent(kSentenceEnds);
            break;
        case gcoGameplayEventCode::DIALOG_ENABLE_CHOICES:
            queueEvent(kChoicesOrFinished);
            break;
        default:
            break;
        }
    }
    else if (message.kind == kAnswerChosen)
    {
        if (pciGacDialogPlayer* player = livePlayer())
            player->selectChoice(static_cast<int32_t>(message.param1));
    }
    puiState::onMessage(message);
}

void puiStateDialog::startOpen()
{
    puiState::startOpen();
    resetScreen();
    m_player = findCinematicPlayer();
    if (!m_player)
    {
        requestClose();
        return;
    }
    puiShowDialogScene(m_scene, true);
    // A line already under way when the screen comes up is shown too.
    if (m_player->isSentenceTimerRunning())
        queueEvent(kSentenceStarts);
    if (m_choices)
        m_choices->setPlaceCursorOnOpen(true);
}

void puiStateDialog::updateOpening(const gcoFrameData*)
{
    const pciGacDialogPlayer* player = livePlayer();
    if (!player || isClosing() || player->isRunning())
        nextTransitionPhase();
}

void puiStateDialog::onOpened()
{
    puiState::onOpened();
    const pciGacDialogPlayer* player = livePlayer();
    m_currentNode = player ? player->getCurrentNodeText() : nullptr;
    if (!m_currentNode)
        requestClose();
}

void puiStateDialog::updateOpen(const gcoFrameData* frame)
{
    puiState::updateOpen(frame);
    pciGacDialogPlayer* player = livePlayer();
    if (!player || player->isFinished())
    {
        // The dialogue is over: the layer closes.
        nextTransitionPhase();
        return;
    }
    m_queue.update();
    processPendingEvents();
    if (!player->getCurrentNodeText())
        requestClose();
}

bool puiStateDialog::isShowing(guiState* panel) const
{
    return panel && m_queue.contains(panel) && panel->isOpen() && !panel->isClosing();
}

void puiStateDialog::processPendingEvents()
{
    pciGacDialogPlayer* player = livePlayer();
    const pliDialog* dialog = player ? player->getDialogDefinition() : nullptr;
    for (const PendingEvent& pending : m_pendingEvents)
    {
        if (m_subtitles)
        {
            m_subtitles->setNode(pending.node);
            m_subtitles->setDialog(dialog);
        }
        if (m_choices && player)
        {
            m_choices->setWalker(&player->getNodeWalker(), pending.node);
            m_choices->setDialog(dialog);
        }
        m_choicesOffered = pliDialogNode::firstChildIsChoice(pending.node, dialog);
        if (pending.kind == kSentenceStarts)
        {
            if (!isShowing(m_subtitles))
                m_queue.push(m_subtitles, true);
        }
        else if (pending.kind == kSentenceEnds)
        {
            if (m_subtitles && m_queue.contains(m_subtitles))
                m_subtitles->requestClose();
        }
        else if (m_choicesOffered && !isShowing(m_choices))
            m_queue.push(m_choices, true);
    }
    m_pendingEvents.clear();
}

void puiStateDialog::updateClosing(const gcoFrameData*)
{
    m_player = nullptr;
    nextTransitionPhase();
}

void puiStateDialog::onClosed()
{
    puiState::onClosed();
    puiShowDialogScene(m_scene, false);
    if (m_subtitles)
        m_subtitles->requestClose();
    if (m_choices)
    {
        m_choices->requestClose();
        m_choices->setPlaceCursorOnOpen(false);
    }
    m_queue.clear(true);
}

void puiStateDialog::resetScreen()
{
    m_currentNode = nullptr;
    if (m_subtitles)
        m_subtitles->requestClose();
    if (m_choices)
        m_choices->requestClose();
    m_queue.clear(true);
    m_pendingEvents.clear();
}
} // namespace ZendelGame
