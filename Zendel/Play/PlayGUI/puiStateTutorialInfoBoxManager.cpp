/*
 * Queues tutorial messages as game events ask for them and shows one at a time, pausing the game
 * for info boxes but not for pop-ups. m_stackables owns the stackables made by build(); m_queue
 * and m_current only borrow them, so both are emptied before the stackables are destroyed. Events
 * and messages arrive through handleMessage(), with the manager open or closed, and lead to
 * queueMessage(), showNext() and hideCurrent(). A shown message leaves the queue and becomes
 * m_current, and hiding it unfinished puts it back at the front. While open, updateOpen() retries
 * showNext() whenever nothing is current.
 */
#include "Play/PlayGUI/puiStateTutorialInfoBoxManager.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdFileName.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoLibraryEvent.h"
#include "Game/GameCore/gcoWorldHelpers.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"
#include "Play/PlayGame/GameState/pgmQuickInfo.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGUI/puiTutoStackable_InfoBox.h"
#include "Play/PlayGUI/puiTutoStackable_PopUp.h"
#include "Play/PlayLibrary/Quests/pliInfoMessage.h"
#include "Play/PlayLibrary/Quests/pliInfoMessageLibrary.h"
#include "Play/PlayMain/pmaGameStateManager.h"

#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateTutorialInfoBoxManager::s_classDefinition;
const char* puiStateTutorialInfoBoxManager::getRegisteredName() { return "puiStateTutorialInfoBoxManager"; }
[[maybe_unused]] static const bool s_registeredPuiStateTutorialInfoBoxManager =
    puiStateTutorialInfoBoxManager::s_classDefinition.initAbstract(&puiState::s_classDefinition,
                                                                   sizeof(puiStateTutorialInfoBoxManager),
                                                                   &puiStateTutorialInfoBoxManager::getRegisteredName);

namespace
{
constexpr const char* kStateTutorialInfoBoxManagerSourcePath = "PlayGUI\\puiStateTutorialInfoBoxManager";
constexpr uint32_t kStackableLine = 20;
constexpr const char* kLibraryFile = "library_infomessage.zli";

// The text a game event carries: the message id of a launched info message,
// the screen name of a navigation event; none for the others.
const char* eventText(const gcoGameEvent& event)
{
    // param0 points to a different type depending on the code, so the code must be tested before
    // the cast.
    if (event.code == gcoGameplayEventCode::INFOMESSAGE_LAUNCHED)
    {
        const auto* info = reinterpret_cast<const pgmQuickInfo*>(event.param0);
        return info ? info->infoMessageId.c_str() : nullptr;
    }
    if (event.code == gcoGameplayEventCode::XUI_NAVIGATE_TO || event.code == gcoGameplayEventCode::XUI_NAVIGATE_FROM)
        return reinterpret_cast<const char*>(event.param0);
    return nullptr;
}

bool stateTutorialInfoBoxManagerSameText(const char* a, const char* b)
{
    return std::strcmp(a ? a : "", b ? b : "") == 0;
}

bool stateTutorialInfoBoxManagerIsEmpty(const char* text) { return !text || !text[0]; }

// A launched info message is matched by id alone, whatever onEvent says. Other events must match
// the onEvent code, and an empty onEvent_param accepts any text: with XUI_NAVIGATE_TO and "map"
// only that screen starts the message, with no parameter every screen does. Events that carry no
// text can only start messages without a parameter.
bool isStartEvent(const pliInfoMessage& message, const char* id, const gcoGameEvent& event)
{
    const char* text = eventText(event);
    if (event.code == gcoGameplayEventCode::INFOMESSAGE_LAUNCHED)
        return stateTutorialInfoBoxManagerSameText(id, text);
    const int32_t code = static_cast<int32_t>(message.onEvent);
    if (code == pliLibEEventGame_NONE || code != event.code)
        return false;
    const char* wanted = message.onEvent_param.get();
    return stateTutorialInfoBoxManagerIsEmpty(wanted) || stateTutorialInfoBoxManagerSameText(wanted, text);
}

bool isCloseEvent(const pliInfoMessage& message, const gcoGameEvent& event)
{
    const int32_t code = static_cast<int32_t>(message.closeOnEvent);
    if (code == pliLibEEventGame_NONE || code != event.code)
        return false;
    // Stricter than the start test: an empty parameter does not stand for any screen here, it only
    // equals an event without a name.
    if (code == gcoGameplayEventCode::XUI_NAVIGATE_TO || code == gcoGameplayEventCode::XUI_NAVIGATE_FROM)
        return stateTutorialInfoBoxManagerSameText(message.closeOnEvent_param.get(), eventText(event));
    return true;
}

void postToQuickInfos(int32_t kind)
{
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->postMessage(puiStateTutorialInfoBoxManager::kQuickInfos, kind, 0, 0, 0);
}
} // namespace

puiStateTutorialInfoBoxManager::puiStateTutorialInfoBoxManager() : puiState("puiStateTutorialInfoBoxManager", kId) {}

puiStateTutorialInfoBoxManager::~puiStateTutorialInfoBoxManager()
{
    // The boxes are children and go with the base; only the stackables here.
    m_current = nullptr;
    m_queue.clear();
    for (int32_t i = 0; i < m_stackables.getCount(); ++i)
        CommonCore::destroy(m_stackables[i], kStateTutorialInfoBoxManagerSourcePath, kStackableLine);
    m_stackables.clear();
}

bool puiStateTutorialInfoBoxManager::isTutorialOn()
{
    const pgmGameSettingsManager* settings = pgmGameSettingsManager::getInstanceGuarded();
    // Without a settings manager the tutorial counts as on.
    return !settings || settings->getSettings().gameOptions[pgmGameOptionTutorial] != 0;
}

void puiStateTutorialInfoBoxManager::build(bool loadNow)
{
    const pliInfoMessageLibrary* library = pliInfoMessageLibrary::getCurrent();
    if (!library)
        return;
    for (const pliInfoMessage& message : library->infoMessages.getArray())
    {
        const int32_t type = static_cast<int32_t>(message.type);
        puiTutoStackable* stackable = nullptr;
        // An info box needs the scene named in gui, so a message without one gets no stackable; a
        // pop-up is made either way.
        if (type == kInfoBoxType && !stateTutorialInfoBoxManagerIsEmpty(message.gui.get()))
            stackable = CommonCore::create<puiTutoStackable_InfoBox>(kStateTutorialInfoBoxManagerSourcePath,
                                                                     kStackableLine, &message);
        else if (type == kPopUpType)
            stackable = CommonCore::create<puiTutoStackable_PopUp>(kStateTutorialInfoBoxManagerSourcePath,
                                                                   kStackableLine, &message);
        if (!stackable)
            continue;
        // A stackable the vector could not take has no owner, so it is destroyed here, before any
        // state is made for it.
        if (!m_stackables.pushBack(stackable))
        {
            CommonCore::destroy(stackable, kStateTutorialInfoBoxManagerSourcePath, kStackableLine);
            continue;
        }
        stackable->createState(*this, loadNow);
    }
}

void puiStateTutorialInfoBoxManager::dropAll()
{
    hideCurrent(true);
    m_current = nullptr;
    m_queue.clear();
    for (int32_t i = 0; i < m_stackables.getCount(); ++i)
    {
        m_stackables[i]->destroyState(*this);
        CommonCore::destroy(m_stackables[i], kStateTutorialInfoBoxManagerSourcePath, kStackableLine);
    }
    m_stackables.clear();
    // Boxes still closing are gone: whether the rest are idle is known again.
    guiState::advanceTransition(nullptr);
}

void puiStateTutorialInfoBoxManager::load()
{
    // Boxes queued in play fit the room kept here.
    m_queue.reserve(kQueueRoom);
    if (m_stackables.isEmpty())
        build(false);
    guiState::load();
}

void puiStateTutorialInfoBoxManager::unload()
{
    dropAll();
    guiState::unload();
}

puiTutoStackable* puiStateTutorialInfoBoxManager::findStackable(const char* messageId) const
{
    for (int32_t i = 0; i < m_stackables.getCount(); ++i)
        if (stateTutorialInfoBoxManagerSameText(m_stackables[i]->getMessageId(), messageId))
            return m_stackables[i];
    return nullptr;
}

bool puiStateTutorialInfoBoxManager::isQueued(const puiTutoStackable* stackable) const
{
    for (int32_t i = 0; i < m_queue.getCount(); ++i)
        if (m_queue[i] == stackable)
            return true;
    return false;
}

void puiStateTutorialInfoBoxManager::queueMessage(puiTutoStackable* stackable)
{
    if (!stackable || !isTutorialOn())
        return;
    const pliInfoMessage* message = stackable->getMessage();
    if (!message)
        return;
    // A message without a quest skips this test; one whose quest is in another state is refused,
    // not kept for later.
    if (!stateTutorialInfoBoxManagerIsEmpty(message->quest.get()) &&
        stackable->getQuestState() != static_cast<int32_t>(puiTutoStackable::kQuestActive))
        return;
    // The order matters: pushBack() comes last, so a message on screen or already waiting is not
    // added twice, and one that finds no room is dropped.
    if (stackable == m_current || isQueued(stackable) || !m_queue.pushBack(stackable))
        return;
    if (canShow() && (!m_current || m_current->isInterruptible()))
        showNext();
    else if (m_current)
        m_current->onNewMessageQueued();
}

bool puiStateTutorialInfoBoxManager::canShow() const
{
    // Only the front of the queue is judged, so an info box waiting for the manager to open also
    // holds back the pop-ups behind it.
    if (m_suspended || m_queue.isEmpty())
        return false;
    // An info box is a child: it can only open under an open manager.
    if (!m_queue[0]->isPopUp() && !isOpen())
        return false;
    const puiStateTop* top = puiStateTop::getInstance();
    return !(top && top->isMessageBoxOpen());
}

void puiStateTutorialInfoBoxManager::setPaused(bool paused)
{
    if (puiStateTop* top = puiStateTop::getInstance())
        if (guiState* overlay = top->findChildById(kExploreOverlay))
            overlay->setVisible(paused);
    setVisible(paused);
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        host->setMenuActive(paused);
}

void puiStateTutorialInfoBoxManager::showNext()
{
    if (!isTutorialOn())
    {
        m_queue.clear();
        return;
    }
    bool dropped = false;
    while (!m_current && canShow())
    {
        puiTutoStackable* next = m_queue[0];
        m_queue.removeAt(0);
        // The quest may have been completed while the message waited, so it is tested again at its
        // turn and the message dropped.
        if (next->getQuestState() == static_cast<int32_t>(puiTutoStackable::kQuestSuccess))
        {
            dropped = true;
            continue;
        }
        if (!next->isPopUp())
        {
            setPaused(true);
            pgmGAcGameState* gameState = puiGetGameState();
            // Saved only for the first box of a row. If the game was in type 3, the first box
            // stores 3 and asks for kMenuGameType; a second finds 3 stored and keeps it, where
            // reading again could store the menu type as the one to return to. Zero means nothing
            // is stored.
            if (m_savedGameType == 0 && gameState)
                m_savedGameType = gameState->getGameType();
            if (pmaGameStateManager* states = pmaGameStateManager::getInstance())
                states->requestGameType(kMenuGameType, 0);
        }
        m_current = next;
        m_current->show();
        postToQuickInfos(kParkQuickInfos);
    }
    // hideCurrent() leaves the menu type in place when an info box is next. If that box was then
    // dropped above and nothing else waits, no later hide would restore the type, so it is done
    // here.
    if (dropped && !m_current && m_queue.isEmpty())
        restoreGameType();
}

void puiStateTutorialInfoBoxManager::restoreGameType()
{
    // With an info box next in line the menu type stays, so the game does not switch back and
    // forth between two boxes.
    if (m_savedGameType == 0 || (!m_queue.isEmpty() && !m_queue[0]->isPopUp()))
        return;
    if (pmaGameStateManager* states = pmaGameStateManager::getInstance())
        states->requestGameType(m_savedGameType, 0);
    m_savedGameType = 0;
}

void puiStateTutorialInfoBoxManager::hideCurrent(bool done)
{
    puiTutoStackable* current = m_current;
    if (!current)
        return;
    current->hide(done);
    m_current = nullptr;
    // Goes back before restoreGameType(), which looks at the front of the queue to decide.
    if (!done)
        m_queue.insertAt(0, current);
    restoreGameType();
    // Pop-ups do not set the pause in showNext(), so hiding one must not lift it.
    if (!current->isPopUp())
        setPaused(false);
    postToQuickInfos(kUnparkQuickInfos);
}

// A new session or a game over starts the tutorial afresh. A box on screen
// is taken down with it, so that it does not stay open without a message.
void puiStateTutorialInfoBoxManager::reset()
{
    if (m_current && !m_current->isPopUp())
    {
        m_current->hide(true);
        setPaused(false);
    }
    m_current = nullptr;
    m_savedGameType = 0;
    m_queue.clear();
    m_suspended = false;
}

void puiStateTutorialInfoBoxManager::onGameEvent(const gcoGameEvent& event)
{
    if (event.kind == gcoGameEventKind::LIBRARY)
    {
        if (!gcoEventNamesFile(event, kLibraryFile))
            return;
        if (event.code == 0)
            dropAll();
        else if (event.code == 1)
        {
            // A reload that was not announced still leaves one stackable per message.
            if (!m_stackables.isEmpty())
                dropAll();
            build(true);
        }
        return;
    }
    if (event.kind != gcoGameEventKind::GAMEPLAY)
        return;
    // The reset does not end the handling: a message that starts on SESSION_START is queued
    // further down, into the emptied queue.
    if (event.code == gcoGameplayEventCode::SESSION_START || event.code == gcoGameplayEventCode::SESSION_STOP ||
        event.code == gcoGameplayEventCode::GAME_OVER)
        reset();
    // Closing is handled before starting, so one event can end the current message and queue
    // another, or even the same one again, as it is no longer current.
    if (m_current)
        if (const pliInfoMessage* message = m_current->getMessage(); message && isCloseEvent(*message, event))
        {
            hideCurrent(true);
            showNext();
        }
    // One event can start several messages; they are queued in the order of the stackables, which
    // is that of the library.
    for (int32_t i = 0; i < m_stackables.getCount(); ++i)
    {
        puiTutoStackable* stackable = m_stackables[i];
        const pliInfoMessage* message = stackable->getMessage();
        if (message && isStartEvent(*message, stackable->getMessageId(), event))
            queueMessage(stackable);
    }
}

void puiStateTutorialInfoBoxManager::handleMessage(const guiMessage& message)
{
    switch (message.kind)
    {
    case guiMessageKind::HOST_EVENT:
        if (message.param2)
            onGameEvent(*reinterpret_cast<const gcoGameEvent*>(message.param2));
        break;
    // Does not show the next message itself; updateOpen() or the box's kBoxClosed message does.
    case kCloseButton:
        if (isOpen())
        {
            hideCurrent(true);
            puiPlayUISound("ui_outgame_valid");
        }
        break;
    case kHideDone:
        hideCurrent(true);
        showNext();
        break;
    case kHideNotDone:
        hideCurrent(false);
        break;
    case kBoxClosed:
        if (isOpen())
            showNext();
        break;
    // The flag goes up first and stops canShow(), so the message put back at the front stays there
    // until the flag is cleared.
    case kSuspend:
        m_suspended = true;
        hideCurrent(false);
        break;
    case kResume:
        m_suspended = false;
        break;
    default:
        break;
    }
}

void puiStateTutorialInfoBoxManager::onMessage(const guiMessage& message)
{
    puiState::onMessage(message);
    handleMessage(message);
}

// Events are handled while closed too, so messages keep queueing and pop-ups can still be shown.
void puiStateTutorialInfoBoxManager::onMessageWhileClosed(const guiMessage& message) { handleMessage(message); }

void puiStateTutorialInfoBoxManager::onControlActivated(int32_t) {}

void puiStateTutorialInfoBoxManager::startOpen()
{
    puiState::startOpen();
    showNext();
}

void puiStateTutorialInfoBoxManager::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateTutorialInfoBoxManager::updateOpen(const gcoFrameData* frame)
{
    puiState::updateOpen(frame);
    // canShow() depends on things outside this class, such as an open message box, so it is asked
    // again each frame.
    if (!m_current)
        showNext();
}

void puiStateTutorialInfoBoxManager::startClose()
{
    hideCurrent(false);
    puiState::startClose();
}

void puiStateTutorialInfoBoxManager::updateClosing(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateTutorialInfoBoxManager::onClosed() { puiState::onClosed(); }

void puiStateTutorialInfoBoxManager::onInput(const gcoFrameData*) {}
} // namespace ZendelGame
