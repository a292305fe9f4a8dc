/*
 * Shows the spoken lines of one dialogue at a time by turning its events into changes of the
 * subtitles. onMessage only queues events; updateOpen handles them through processPendingEvents
 * while a player is followed, and otherwise searches for another one. m_player, the pending list
 * and the subtitles queue link these steps, and load has to create the subtitles before a line can
 * appear. The scene is shown when a line starts and hidden again when it ends.
 */
#include "Play/PlayGUI/puiStateAmbianceDialog.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayGUI/puiStateDialogSubtitles.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateAmbianceDialog::s_classDefinition;
const char* puiStateAmbianceDialog::getRegisteredName() { return "puiStateAmbianceDialog"; }
[[maybe_unused]] static const bool s_registeredPuiStateAmbianceDialog =
    puiStateAmbianceDialog::s_classDefinition.initAbstract(&puiStateDialogBase::s_classDefinition,
                                                           sizeof(puiStateAmbianceDialog),
                                                           &puiStateAmbianceDialog::getRegisteredName);

puiStateAmbianceDialog::puiStateAmbianceDialog() : puiStateDialogBase("puiStateAmbianceDialog", kId) {}

void puiStateAmbianceDialog::load()
{
    loadOwnScene(kSceneFile);
    createSubtitles(kSceneFile);
    resetScreen();
    puiShowDialogScene(m_scene, false);
    puiState::load();
}

void puiStateAmbianceDialog::onMessage(const guiMessage& message)
{
    if (message.kind == guiMessageKind::HOST_EVENT && message.param2)
    {
        // Nothing more of a dialogue that has finished: the next one is
        // looked for at the next update.
        const bool finished = !m_pendingEvents.isEmpty() && m_pendingEvents.back().kind == kChoicesOrFinished;
        // The value 0 leads to the default branch, so a dropped event still reaches the base class
        // below.
        switch (finished ? 0 : codeForPlayer(reinterpret_cast<const gcoGameEvent*>(message.param2)))
        {
        case gcoGameplayEventCode::DIALOG_START_SENTENCE:
            queueEvent(kSentenceStarts);
            break;
        case gcoGameplayEventCode::DIALOG_END_SENTENCE:
            queueEvent(kSentenceEnds);
            break;
        case gcoGameplayEventCode::DIALOG_FINISHED:
            queueEvent(kChoicesOrFinished);
            break;
        default:
            break;
        }
    }
    puiState::onMessage(message);
}

void puiStateAmbianceDialog::startOpen()
{
    puiState::startOpen();
    resetScreen();
    m_player = findAmbiancePlayer();
    // The start event of a line already being spoken came before the state opened, so one is
    // queued for it here.
    if (m_player && m_player->isSentenceTimerRunning())
        queueEvent(kSentenceStarts);
    puiShowDialogScene(m_scene, false);
}

void puiStateAmbianceDialog::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

// The lines come and go with the HUD: nothing is announced.
void puiStateAmbianceDialog::onOpened() {}

void puiStateAmbianceDialog::updateOpen(const gcoFrameData* frame)
{
    puiState::updateOpen(frame);
    // Events left over from a lost player are dropped, or they would be applied to the next one
    // found.
    if (livePlayer())
    {
        m_queue.update();
        processPendingEvents();
        return;
    }
    m_pendingEvents.clear();
    m_player = findAmbiancePlayer();
    puiShowDialogScene(m_scene, false);
}

void puiStateAmbianceDialog::processPendingEvents()
{
    for (const PendingEvent& pending : m_pendingEvents)
    {
        // Asked again for each event, because a finish handled earlier in this loop clears
        // m_player.
        pciGacDialogPlayer* player = livePlayer();
        if (pending.kind == kChoicesOrFinished || !player)
        {
            m_player = nullptr;
            continue;
        }
        if (m_subtitles)
        {
            // Set before the push below, so that the subtitles know their line by the time they
            // are queued.
            m_subtitles->setNode(pending.node);
            m_subtitles->setDialog(player->getDialogDefinition());
        }
        if (pending.kind == kSentenceStarts)
        {
            m_queue.push(m_subtitles, true);
            puiShowDialogScene(m_scene, true);
        }
        else
        {
            if (guiState* first = m_queue.current())
                first->requestClose();
            puiShowDialogScene(m_scene, false);
        }
    }
    // Emptied only after the loop, which must not lose its elements while walking them. It also
    // lets onMessage queue events again after a finish.
    m_pendingEvents.clear();
}

void puiStateAmbianceDialog::onClosed()
{
    puiState::onClosed();
    puiShowDialogScene(m_scene, false);
}

void puiStateAmbianceDialog::onInput(const gcoFrameData*) {}

void puiStateAmbianceDialog::resetScreen()
{
    if (m_subtitles)
        m_subtitles->requestClose();
    m_pendingEvents.clear();
}
} // namespace ZendelGame
