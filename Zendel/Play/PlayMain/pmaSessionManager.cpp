/*
 * Carries out level loads, new games, saves, loads and session switches as requests worked on over
 * several frames. The request methods build a request in a block of a shared pool and push it on
 * the save stack or the level stack; update() runs the handler of the top request. A handler is a
 * small state machine: flags in the request tell how far it came, and sub-steps are pushed as
 * requests that answer through pointers into the one waiting below. m_session records the running
 * session, and m_sessionActive tells whether it is in use. beginGameSession and endGameSession do
 * similar work while blocking.
 */
#include "Play/PlayMain/pmaSessionManager.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdFileName.h"
#include "Common/CommonCore/zdWholeNumber.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoResourceContextProxy.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Interfaces/zdiAnimationService.h"
#include "Interfaces/zdiInputService.h"
#include "Interfaces/zdiLeaderboardService.h"
#include "Interfaces/zdiPlatformService.h"
#include "Interfaces/zdiWorldService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayCore/pcoInputManager.h"
#include "Play/PlayCore/pcoSessionEndGameRequest.h"
#include "Play/PlayCore/pcoSessionLoadGameRequest.h"
#include "Play/PlayCore/pcoSessionLoadLevelRequest.h"
#include "Play/PlayCore/pcoSessionLoadLevelResources.h"
#include "Play/PlayCore/pcoSessionNewGameRequest.h"
#include "Play/PlayCore/pcoSessionSaveGameRequest.h"
#include "Play/PlayCore/pcoSessionSaveLoadRequest.h"
#include "Play/PlayCore/pcoSessionSwitchLevelRequest.h"
#include "Play/PlayCore/pcoSessionSwitchRequest.h"
#include "Play/PlayCore/pcoSwitchGameSessionOperation.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcCompanionGameState.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"
#include "Play/PlayMain/pmaRestoreVisibleCharactersOperation.h"
#include "Play/PlayMain/pmaWorldGameStateScope.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kSessionManagerFactoryLine = 49;
constexpr uint32_t kSessionManagerDestroyInstanceLine = 88;
// The GUI message that tells the screens an autosave can be written.
constexpr int32_t kAutosaveTarget = 96;
constexpr int32_t kAutosaveKind = 15;
// How often a blocking run of a level-resources request waits on the host
// before giving up (it needs two waits).
constexpr int kBlockingResourceSteps = 8;

Zendel::zdiWorldService* sessionManagerWorlds()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getWorldService);
}
Zendel::zdiSaveService* sessionManagerSaves()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSaveService);
}
Zendel::zdiAsyncService* sessionManagerTasks()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAsyncService);
}
Zendel::zdiResourceService* sessionManagerResources()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getResourceService);
}
Zendel::zdiUserId sessionManagerCurrentUser()
{
    Zendel::zdiPlatformService* platform = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPlatformService);
    return platform ? platform->getCurrentUser() : 0;
}
// 0 means no active level or no world service; the callers treat both as nothing to park.
Zendel::zdiHandle activeWorld()
{
    Zendel::zdiWorldService* service = sessionManagerWorlds();
    return service ? service->getActiveWorld() : 0;
}
// The session's input context (1) on or off.
void setSessionInput(bool on)
{
    if (Zendel::zdiInputService* input = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getInputService))
        input->setInputMode(1, on, 0);
}
void postHostEvent(int32_t code)
{
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
    {
        gcoGameEvent event;
        event.kind = gcoGameEventKind::GAMEPLAY;
        event.code = code;
        host->postEvent(&event);
    }
}

// True once a task is done, its handle then released (and cleared); a task
// the host never took (kNoAsyncHandle) counts as done.
bool taskFinished(Zendel::zdiAsyncHandle& task)
{
    if (task == Zendel::kNoAsyncHandle)
        return true;
    // Without the service the handle is kept and the task counts as unfinished, so the caller asks
    // again later.
    Zendel::zdiAsyncService* service = sessionManagerTasks();
    if (!service)
        return false;
    if (!service->isDone(task))
        return false;
    // Clearing the handle after the release makes a second call return true at the first test
    // instead of releasing the task twice.
    service->release(task);
    task = Zendel::kNoAsyncHandle;
    return true;
}

// Every request fits one block size, so that the blocks of those gone serve
// the next ones whatever their kinds.
constexpr uint32_t kRequestBlockSize = static_cast<uint32_t>(std::max(
    {sizeof(pcoSessionLoadLevelRequest), sizeof(pcoSessionNewGameRequest), sizeof(pcoSessionLoadGameRequest),
     sizeof(pcoSessionEndGameRequest), sizeof(pcoSessionSaveGameRequest), sizeof(pcoSessionSaveLoadRequest),
     sizeof(pcoSessionSwitchLevelRequest), sizeof(pcoSessionSwitchRequest), sizeof(pcoSessionLoadLevelResources)}));
// Requests that may wait on the stacks at once, their blocks made with the manager.
constexpr int32_t kReservedRequestBlocks = 4;

// A request of type T made for the issuer in one of the manager's blocks:
// null when the host refuses its memory (the done flag is then untouched).
template <typename T> T* makeRequest(pmaSessionRequestBlocks& blocks)
{
    void* block = blocks.take(static_cast<uint32_t>(sizeof(T)));
    if (!block)
        return nullptr;
    T* request = ::new (block) T(nullptr);
    request->setInKeptBlock();
    return request;
}
// For a request that was not pushed; a pushed one belongs to its stack. The object is destroyed
// before its block goes back, because the pool may hand that block to the next request.
template <typename T> void dropRequest(pmaSessionRequestBlocks& blocks, T* request)
{
    request->destroy(0);
    blocks.giveBack(request);
}
// Sets a text field from a text; false when the copy was refused.
bool sessionManagerCopyText(CommonCore::zdString& field, const char* text)
{
    field = text ? text : "";
    // A refused copy shows as an empty field for a non-empty text: "Gate" with an empty field
    // gives false, while null or "" gives true.
    return !(text && *text && field.isEmpty());
}
bool copyName(CommonCore::zdFileName& field, const char* text)
{
    // A null or empty name counts as copied whatever set answers, since an empty name is a valid
    // wish: endGame uses it to unload without loading.
    return field.set(text ? text : "") || !(text && *text);
}
} // namespace

GCO_DEFINE_SINGLETON(pmaSessionManager, gcoManager, "SessionManager", "PlayMain\\pmaSessionManager",
                     kSessionManagerFactoryLine, "playmain\\pmaSessionManager", kSessionManagerDestroyInstanceLine)

pmaSessionManager::pmaSessionManager() : m_requestBlocks(kRequestBlockSize)
{
    // Both stacks draw on this one pool, so a block freed by a save can serve the next level
    // request.
    m_requestBlocks.reserve(kReservedRequestBlocks);
    m_levelStack.setBlocks(&m_requestBlocks);
    m_saveStack.setBlocks(&m_requestBlocks);
}

// Gives back what the manager still owns. It does not end a running session: no stop event is
// posted and no level is parked here.
pmaSessionManager::~pmaSessionManager()
{
    if (m_heldSnapshot)
        if (Zendel::zdiSaveService* service =
                Zendel::zdiHostServiceUnchecked(&Zendel::zdiZendelInterface::getSaveService))
            service->releaseOperation(m_heldSnapshot);
    m_heldSnapshot = 0;
    // The stacks are emptied while m_requestBlocks still exists, as their requests live in its
    // blocks.
    m_saveStack.clear();
    m_levelStack.clear();
    m_session.clear();
}

// Blocks until the task is done. kNoAsyncHandle is accepted, so a host call's result can be passed
// straight in. The handle comes by value: a caller that keeps it must reset its own copy, as
// updatePendingReleases does.
void pmaSessionManager::waitAndRelease(Zendel::zdiAsyncHandle task)
{
    Zendel::zdiAsyncService* service = Zendel::zdiHostServiceUnchecked(&Zendel::zdiZendelInterface::getAsyncService);
    if (!service || task == Zendel::kNoAsyncHandle)
        return;
    service->wait(task);
    service->release(task);
}

// --- each frame

void pmaSessionManager::update()
{
    // Requests go first because they can start or end the session, and m_sessionActive is read
    // after them.
    processRequests();
    if (m_sessionActive)
        updatePendingReleases(m_session, false);
}

// Works each stack as far as it goes without waiting. Example: loadLevel pushes a level switch,
// the count changes, and the switch starts its host task in the same pass; then the count stays
// the same and the stack rests until the next frame. A waiting save does not hold up the level
// stack, as the break leaves the inner loop alone.
void pmaSessionManager::processRequests()
{
    pmaSessionRequestStack* stacks[] = {&m_saveStack, &m_levelStack};
    for (pmaSessionRequestStack* stack : stacks)
    {
        while (pmaSessionRequest* request = stack->top())
        {
            // The count is compared rather than the request's address, since a popped request's
            // block can be reused by the next one and would look unchanged. Do not use request
            // after its handler ran: it may have been popped.
            const uint32_t before = stack->getChangeCount();
            switch (request->getKind())
            {
            case pmaSessionRequest::kLoadLevel:
                loadLevel(*stack, request);
                break;
            case pmaSessionRequest::kLoadGame:
                loadGame(*stack, request);
                break;
            case pmaSessionRequest::kSaveGame:
                saveGame(*stack, request);
                break;
            case pmaSessionRequest::kNewGame:
                newGame(*stack, request);
                break;
            case pmaSessionRequest::kEndGame:
                endGame(*stack, request);
                break;
            case pmaSessionRequest::kSwitchLevel:
                switchLevel(*stack, request);
                break;
            case pmaSessionRequest::kSwitchGameSession:
                switchGameSession(*stack, request);
                break;
            case pmaSessionRequest::kLoadLevelResources:
                loadLevelResources(*stack, request);
                break;
            case pmaSessionRequest::kSaveLoad:
                saveLoad(*stack, request);
                break;
            default:
                break;
            }
            // Still on top: it waits on the host until the next frame.
            if (stack->getChangeCount() == before)
                break;
        }
    }
    // Comes after both stacks, so that a screen whose last request ended without entering a level
    // goes down in the same frame.
    closeLoadingScreenWhenIdle();
}

void pmaSessionManager::showLoadingScreen(const char* levelName)
{
    if (puiStateTop* top = puiStateTop::getInstance())
    {
        top->showLoadingScreen(true, levelName);
        // Owed means that a screen is up and this manager must see it taken down. Without the
        // GUI's top state nothing was shown, so nothing is owed.
        m_loadingScreenOwed = true;
    }
}

// The way out for requests that end without entering a level. Failed issues call it too; while
// other requests are at work, the screen stays up for them and a later frame closes it.
void pmaSessionManager::closeLoadingScreenWhenIdle()
{
    if (!m_loadingScreenOwed || isBusy())
        return;
    m_loadingScreenOwed = false;
    if (puiStateTop* top = puiStateTop::getInstance())
        top->showLoadingScreen(false, nullptr);
}

void pmaSessionManager::makeLevelActive(Zendel::zdiHandle level)
{
    Zendel::zdiWorldService* service = sessionManagerWorlds();
    if (!service)
        return;
    // Entering the level takes the loading screen down (the world event); a
    // level that was active already is not entered again.
    const bool entered = service->getActiveWorld() != level;
    service->setActiveWorld(level);
    // A zero level, a level that was active already or a refused change leaves the screen owed,
    // and closeLoadingScreenWhenIdle takes it down.
    if (level != 0 && entered && service->getActiveWorld() == level)
        m_loadingScreenOwed = false;
}

// --- issuing requests

bool pmaSessionManager::s_dontAskAgain = false;

// True lets the load go on. In the editor the file test comes before the noPrompt test, so a file
// the host lacks is refused even when no question is wanted.
bool pmaSessionManager::confirmLevelLoad(const char* levelName, bool* done, bool noPrompt)
{
    // Only the editor asks, and only for a level file the host has.
    if (CommonCore::isGameMode())
        return true;
    Zendel::zdiResourceService* host = sessionManagerResources();
    if (!host || !host->fileExists(levelName ? levelName : ""))
        return false;
    if (s_dontAskAgain || noPrompt)
        return true;
    Zendel::zdiPlatformService* platform = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPlatformService);
    if (!platform)
        return true;
    char text[kConfirmationCapacity];
    std::snprintf(text, sizeof(text),
                  "The editor is about to load %s. Any unsaved work will be lost.\n\nDo you wish to continue ?\n- Yes "
                  "to load the level\n- No to stay in the current level\n- Cancel to load the level and not be "
                  "asked the same question again.",
                  levelName ? levelName : "");
    const int32_t answer = platform->showMessageBox(text, Zendel::zdiPlatformService::kMessageBoxYesNoCancel);
    if (answer == Zendel::zdiPlatformService::kAnswerCancel)
    {
        // Static, so the answer also holds for later loads while the program runs; nothing here
        // sets it back.
        s_dontAskAgain = true;
        return true;
    }
    if (answer == Zendel::zdiPlatformService::kAnswerYes)
        return true;
    // The issuer may be waiting on this flag, and with no request made nothing else would raise
    // it.
    if (done)
        *done = true;
    return false;
}

// Null means that no request was queued. The returned request belongs to the level stack and dies
// when popped, so do not keep the pointer past the load; watch done instead.
pmaSessionRequest* pmaSessionManager::requestLoadLevel(const char* levelName, const char* startPoint, bool* done,
                                                       bool noPrompt)
{
    if (!confirmLevelLoad(levelName, done, noPrompt))
        return nullptr;
    // The screen goes up before there is a request, so the failure returns below must call
    // closeLoadingScreenWhenIdle.
    showLoadingScreen(levelName);
    auto* request = makeRequest<pcoSessionLoadLevelRequest>(m_requestBlocks);
    if (!request)
    {
        closeLoadingScreenWhenIdle();
        return nullptr;
    }
    if (!copyName(request->levelName, levelName) || !sessionManagerCopyText(request->startPoint, startPoint))
    {
        dropRequest(m_requestBlocks, request);
        closeLoadingScreenWhenIdle();
        return nullptr;
    }
    // Handed over after the copies have succeeded, so a request dropped above was not given the
    // issuer's flag.
    request->setDone(done);
    m_levelStack.push(request);
    return request;
}

pmaSessionRequest* pmaSessionManager::requestNewGame(const char* levelName, const char* startPoint, bool* done)
{
    showLoadingScreen(levelName);
    auto* request = makeRequest<pcoSessionNewGameRequest>(m_requestBlocks);
    if (!request)
    {
        closeLoadingScreenWhenIdle();
        return nullptr;
    }
    if (!copyName(request->levelName, levelName) || !sessionManagerCopyText(request->startPoint, startPoint))
    {
        dropRequest(m_requestBlocks, request);
        closeLoadingScreenWhenIdle();
        return nullptr;
    }
    request->setDone(done);
    m_levelStack.push(request);
    return request;
}

// The request takes over saveWorld: loadGame either makes it the session's world or unloads it.
// The level name read here serves the loading screen alone; the handler reads it again.
pmaSessionRequest* pmaSessionManager::requestLoadGame(Zendel::zdiHandle saveWorld, bool carryOver, bool* done)
{
    CommonCore::zdString levelName;
    {
        pmaWorldGameStateScope save(saveWorld);
        if (save.getGameState())
            levelName = save.getGameState()->getLevelName().getString();
    }
    showLoadingScreen(levelName.isEmpty() ? "" : levelName.c_str());
    auto* request = makeRequest<pcoSessionLoadGameRequest>(m_requestBlocks);
    if (!request)
    {
        closeLoadingScreenWhenIdle();
        return nullptr;
    }
    request->carryOver = carryOver;
    request->saveSession.world = saveWorld;
    request->setDone(done);
    m_levelStack.push(request);
    return request;
}

pmaSessionRequest* pmaSessionManager::requestEndGame(bool* done)
{
    auto* request = makeRequest<pcoSessionEndGameRequest>(m_requestBlocks);
    if (!request)
        return nullptr;
    request->setDone(done);
    m_levelStack.push(request);
    return request;
}

pmaSessionRequest* pmaSessionManager::requestSave(int32_t slot, int32_t* result, bool* done, bool useHeldSnapshot)
{
    // A save is refused while other requests are at work, not queued behind them. Result 1 is also
    // what saveGame reports when it cannot start, and done is raised because no request will do
    // it.
    if (isBusy())
    {
        if (result)
            *result = 1;
        if (done)
            *done = true;
        return nullptr;
    }
    auto* request = makeRequest<pcoSessionSaveGameRequest>(m_requestBlocks);
    if (!request)
        return nullptr;
    request->slot = slot;
    request->result = result;
    if (useHeldSnapshot)
    {
        // The request owns the held snapshot from now on.
        request->snapshot = m_heldSnapshot;
        request->header = m_heldHeader;
        // Zeroed so that neither releaseHeldSnapshot nor the destructor releases the snapshot a
        // second time. If nothing was held, the request carries 0 and saveGame answers with result
        // 1.
        m_heldSnapshot = 0;
        m_heldHeader.clear();
    }
    else
    {
        // The game is captured at the time of the call, not when the handler gets its turn; world
        // 0 means the active level.
        takeSnapshot(&request->snapshot, request->header, false, 0);
    }
    request->setDone(done);
    m_saveStack.push(request);
    return request;
}

pmaSessionRequest* pmaSessionManager::requestSaveAndLoad(bool* done)
{
    if (isBusy())
    {
        if (done)
            *done = true;
        return nullptr;
    }
    showLoadingScreen(nullptr);
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        host->refreshDebugMenu(0);
    auto* request = makeRequest<pcoSessionSaveLoadRequest>(m_requestBlocks);
    if (!request)
    {
        closeLoadingScreenWhenIdle();
        return nullptr;
    }
    request->setDone(done);
    m_saveStack.push(request);
    return request;
}

void pmaSessionManager::loadLevelOrStartGame(const char* levelName)
{
    if (m_sessionActive)
        requestNewGame(levelName, nullptr, nullptr);
    else
        requestLoadLevel(levelName, nullptr, nullptr, true);
}

void pmaSessionManager::saveToSlot(int32_t slot)
{
    if (m_sessionActive)
        requestSave(slot, nullptr, nullptr, false);
}

// Blocks on reading the save, then leaves the rest to a request. Without both services, or when
// the host takes no task, nothing happens and the current game goes on.
void pmaSessionManager::loadSaveSlot(int32_t slot)
{
    Zendel::zdiSaveService* service = sessionManagerSaves();
    Zendel::zdiAsyncService* async = sessionManagerTasks();
    if (!service || !async)
        return;
    Zendel::zdiAsyncHandle read = Zendel::kNoAsyncHandle;
    Zendel::zdiHandle saveWorld = 0;
    if (!service->loadSlot(&read, sessionManagerCurrentUser(), slot, &saveWorld) || read == Zendel::kNoAsyncHandle)
        return;
    async->wait(read);
    // Read before the release, after which the handle is gone. 0 is success; with another value
    // saveWorld is not used.
    const int32_t result = async->getResult(read);
    async->release(read);
    if (result == 0)
        requestLoadGame(saveWorld, false, nullptr);
}

// --- snapshots

void pmaSessionManager::takeSnapshot(Zendel::zdiSnapshotHandle* out, pmaSaveHeader& header, bool keepInSession,
                                     Zendel::zdiHandle world)
{
    // The order is fixed: fill the header, write the level's state into the session world, then
    // have the host snapshot that world. With no level at all, the header keeps its values and the
    // session world is captured as it stands.
    Zendel::zdiSaveService* service = sessionManagerSaves();
    pmaWorldGameStateScope session(m_session.world);
    if (world == 0)
        world = activeWorld();
    if (world != 0)
    {
        pmaWorldGameStateScope level(world);
        if (level.isHeld())
        {
            header.setLevelName(level.getName());
            if (pgmGAcGameState* state = session.getGameState())
            {
                // The fraction is cut off, not rounded: 125.9 gives 125.
                header.playTime = CommonCore::truncateToInt32(state->getPlayTime());
                header.difficulty = state->getCurrentDifficulty();
                if (pgmCharacterState* character = pgmGetCharacterState(state->getControlledCharacter()))
                    header.level = character->getLevel();
            }
            // With keepInSession, as holdSnapshot asks, the level's object state is not written
            // into the session here.
            if (!keepInSession && service && session.isHeld())
                service->storeWorldState(level.getRoot(), session.getRoot());
            if (pgmGAcGameState* state = session.getGameState())
                state->captureForSnapshot(session.getWorld(), level.getWorld(), keepInSession);
        }
    }
    // Comes last because the snapshot is made of the session world, which the steps above bring up
    // to date. Without a save service the caller gets 0, which saveGame treats as nothing to save.
    if (out)
        *out = service ? service->createSnapshot(m_session.world) : 0;
}

// Keeps an autosave ready for a later requestSave with useHeldSnapshot. The old one is released
// first, as its handle gets overwritten. The level is passed in because loadLevel and newGame call
// this before it is the active one.
void pmaSessionManager::holdSnapshot(Zendel::zdiHandle world)
{
    releaseHeldSnapshot();
    takeSnapshot(&m_heldSnapshot, m_heldHeader, true, world);
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->postMessage(kAutosaveTarget, kAutosaveKind, 0, 0, 0);
}

void pmaSessionManager::releaseHeldSnapshot()
{
    if (!m_heldSnapshot)
        return;
    if (Zendel::zdiSaveService* service = sessionManagerSaves())
        service->releaseOperation(m_heldSnapshot);
    m_heldSnapshot = 0;
    m_heldHeader.clear();
}

// --- handlers

Zendel::zdiHandle pmaSessionManager::parkActiveWorld(bool onlyInSession)
{
    // Returns the active level whether it was parked or not, and 0 without one. With onlyInSession
    // false, parkWorldState is asked in either case and itself refuses when no session is active.
    Zendel::zdiHandle world = activeWorld();
    if (world != 0 && (m_sessionActive || !onlyInSession))
        parkWorldState(world);
    return world;
}

// Writes the level's state to the session world's root, where restoreLevelState reads it back.
// Both worlds must be held; otherwise nothing is written and the caller is not told.
void pmaSessionManager::storeLevelState(Zendel::zdiHandle levelWorld)
{
    pmaWorldGameStateScope session(m_session.world);
    pmaWorldGameStateScope level(levelWorld);
    Zendel::zdiSaveService* service = sessionManagerSaves();
    if (service && session.isHeld() && level.isHeld())
        service->storeWorldState(level.getRoot(), session.getRoot());
}

// Takes its arguments in the same order as storeLevelState, level root first. The handlers call it
// after the party's restore is done and before the level is made active.
void pmaSessionManager::restoreLevelState(Zendel::zdiHandle levelWorld)
{
    pmaWorldGameStateScope session(m_session.world);
    pmaWorldGameStateScope level(levelWorld);
    Zendel::zdiSaveService* service = sessionManagerSaves();
    if (service && session.isHeld() && level.isHeld())
        service->restoreWorldState(level.getRoot(), session.getRoot());
}

// The push helpers share one contract: false means that nothing was pushed, so the handler leaves
// its flag unset and tries again on the next visit. levelWorldOut points into the issuing request,
// which lies below this one on the stack and so outlives it.
bool pmaSessionManager::pushSwitchLevel(pmaSessionRequestStack& stack, const char* levelName, const char* startPoint,
                                        const CommonCore::zdVector<CommonCore::zdString>* tags,
                                        Zendel::zdiHandle* levelWorldOut)
{
    auto* request = makeRequest<pcoSessionSwitchLevelRequest>(m_requestBlocks);
    if (!request)
        return false;
    if (!copyName(request->levelName, levelName) || !sessionManagerCopyText(request->startPoint, startPoint) ||
        (tags && !request->startTags.assign(*tags)))
    {
        dropRequest(m_requestBlocks, request);
        return false;
    }
    request->levelWorldOut = levelWorldOut;
    stack.push(request);
    return true;
}

// from is the session to leave, to the one to enter; null means none. The records are kept as
// pointers and must outlive the request: they are m_session or a record inside the request waiting
// below.
bool pmaSessionManager::pushSessionSwitch(pmaSessionRequestStack& stack, pmaGameSessionRecord* from,
                                          pmaGameSessionRecord* to, Zendel::zdiHandle levelWorld, bool carryOver)
{
    auto* request = makeRequest<pcoSessionSwitchRequest>(m_requestBlocks);
    if (!request)
        return false;
    request->from = from;
    request->to = to;
    request->levelWorld = levelWorld;
    request->carryOver = carryOver;
    stack.push(request);
    return true;
}

// from and to may be one record: loadLevel passes m_session twice to exchange the level's
// resources within a session.
bool pmaSessionManager::pushLevelResources(pmaSessionRequestStack& stack, pmaGameSessionRecord* from,
                                           pmaGameSessionRecord* to, Zendel::zdiHandle levelWorld)
{
    auto* request = makeRequest<pcoSessionLoadLevelResources>(m_requestBlocks);
    if (!request)
        return false;
    request->from = from;
    request->to = to;
    request->levelWorld = levelWorld;
    stack.push(request);
    return true;
}

// Takes the running session into another level: switch the level, load the session's resources for
// it, bring the party in, then activate. The flags let a visit pick up where the last one stopped.
void pmaSessionManager::loadLevel(pmaSessionRequestStack& stack, pmaSessionRequest* base)
{
    auto* request = static_cast<pcoSessionLoadLevelRequest*>(base);
    if (!request->started)
    {
        // The level being left is parked and stored before the switch unloads it, or the session
        // would lose its state.
        if (m_sessionActive)
            if (Zendel::zdiHandle parked = parkActiveWorld(true))
                storeLevelState(parked);
        // Without the memory for the switch the request is retried next frame.
        if (pushSwitchLevel(stack, request->levelName, request->startPoint.c_str(), nullptr, &request->levelWorld))
            request->started = true;
        return;
    }
    if (!request->finished && request->levelWorld == 0)
    {
        // The level could not be loaded: nothing to restore into.
        stack.pop();
        return;
    }
    // Without a session there is no party to restore, so the loaded level goes straight to
    // activation.
    if (!request->finished && !m_sessionActive)
        request->finished = true;
    if (!request->finished && !request->resourcesQueued)
    {
        if (pushLevelResources(stack, &m_session, &m_session, request->levelWorld))
            request->resourcesQueued = true;
        return;
    }
    // A handle from an earlier visit means that the restore is under way, and this visit just
    // polls it. The stored level state goes in once the party is there.
    if (!request->finished && request->restoreOperation != Zendel::kNoAsyncHandle)
    {
        if (taskFinished(request->restoreOperation))
        {
            request->finished = true;
            restoreLevelState(request->levelWorld);
        }
    }
    else if (!request->finished)
    {
        launchRestoreVisibleCharacters(&request->restoreOperation, request->levelWorld, true,
                                       request->startPoint.c_str(), false);
        if (request->restoreOperation == Zendel::kNoAsyncHandle)
        {
            // The host took no task: the restore ran at once.
            request->finished = true;
            restoreLevelState(request->levelWorld);
        }
    }
    if (request->finished)
    {
        const Zendel::zdiHandle level = request->levelWorld;
        // Captured with the party in place and before activation, so the autosave holds the game
        // as the level begins.
        if (m_sessionActive)
            holdSnapshot(level);
        makeLevelActive(level);
        stack.pop();
    }
}

// Makes the save's world the new session: read the save, switch the level, switch the session,
// then put the party where it was saved. m_session is not replaced until the new level exists, so
// a failed load does not cost the session.
void pmaSessionManager::loadGame(pmaSessionRequestStack& stack, pmaSessionRequest* base)
{
    auto* request = static_cast<pcoSessionLoadGameRequest*>(base);
    // No level to play the save in: the save's world goes.
    auto dropSave = [&]
    {
        if (Zendel::zdiWorldService* service = sessionManagerWorlds(); service && request->saveSession.world)
            waitAndRelease(service->unloadWorld(request->saveSession.world));
        request->saveSession.world = 0;
        stack.pop();
    };
    if (!request->started)
    {
        // The save is read before anything is parked: a save that names no
        // level (no game state, or none kept in it) leaves the game being
        // played as it is, where a switch without a level name would unload
        // it. A copy the host refused is read again on the next visit.
        CommonCore::zdString levelName;
        CommonCore::zdVector<CommonCore::zdString> tags;
        {
            pmaWorldGameStateScope save(request->saveSession.world);
            if (pgmGAcGameState* state = save.getGameState())
            {
                const CommonCore::zdString& saved = state->getLevelName().getString();
                levelName = saved;
                if (CommonCore::isLostCopy(levelName, saved) || !state->collectPlayerTags(tags))
                    return;
            }
        }
        if (levelName.isEmpty())
        {
            dropSave();
            return;
        }
        // Parks the party but does not store the level's state as loadLevel does, because the
        // session being left is about to be replaced.
        if (activeWorld() != 0 && m_sessionActive)
            parkActiveWorld(true);
        if (pushSwitchLevel(stack, levelName.c_str(), "", &tags, &request->levelWorld))
            request->started = true;
        return;
    }
    if (!request->switchQueued)
    {
        if (request->levelWorld == 0)
        {
            // The level could not be loaded: the current session (if any)
            // stays as it is.
            dropSave();
            return;
        }
        if (pushSessionSwitch(stack, m_sessionActive ? &m_session : nullptr, &request->saveSession, request->levelWorld,
                              request->carryOver))
            request->switchQueued = true;
        return;
    }
    if (!request->restoreLaunched)
    {
        // A flag of its own is needed: after a restore that ran at once the handle is
        // kNoAsyncHandle, just as before the launch, so the handle alone would start it again.
        request->restoreLaunched = true;
        launchRestoreVisibleCharacters(&request->restoreOperation, request->levelWorld, false, nullptr, false);
    }
    // For a restore that ran at once this is true in the same visit, because taskFinished counts a
    // missing handle as done.
    if (!request->finished && taskFinished(request->restoreOperation))
    {
        request->finished = true;
        const Zendel::zdiHandle level = request->levelWorld;
        restoreLevelState(level);
        makeLevelActive(level);
        stack.pop();
    }
}

// Starts a fresh session in a new level: park, switch the level, switch to the record newSession,
// then place the party at the start point. carryOver is true in the session switch, so the
// difficulty comes from the game settings.
void pmaSessionManager::newGame(pmaSessionRequestStack& stack, pmaSessionRequest* base)
{
    auto* request = static_cast<pcoSessionNewGameRequest*>(base);
    if (!request->levelSwitched)
    {
        parkActiveWorld(true);
        if (pushSwitchLevel(stack, request->levelName, request->startPoint.c_str(), nullptr, &request->levelWorld))
            request->levelSwitched = true;
        return;
    }
    if (!request->sessionSwitchQueued)
    {
        if (request->levelWorld == 0)
        {
            // No level to start in: no new session either.
            stack.pop();
            return;
        }
        if (pushSessionSwitch(stack, m_sessionActive ? &m_session : nullptr, &request->newSession, request->levelWorld,
                              true))
            request->sessionSwitchQueued = true;
        return;
    }
    if (request->restoreOperation == Zendel::kNoAsyncHandle && !request->newSession.isEmpty())
    {
        launchRestoreVisibleCharacters(&request->restoreOperation, request->levelWorld, true,
                                       request->startPoint.c_str(), false);
        // The switch emptied newSession into the manager's record; an empty
        // record marks the restore as launched.
        request->newSession.clear();
        // A running task is left to later visits, which skip this block because newSession is
        // empty. A restore that ran at once falls through and finishes in this visit.
        if (request->restoreOperation != Zendel::kNoAsyncHandle)
            return;
    }
    if (taskFinished(request->restoreOperation))
    {
        const Zendel::zdiHandle level = request->levelWorld;
        if (m_sessionActive)
            holdSnapshot(level);
        makeLevelActive(level);
        stack.pop();
    }
}

// Unloads the level, then leaves the session, and pops when both sub-requests are gone. The empty
// name makes switchLevel unload an active level without loading another, and no out pointer is
// passed because there is no new level to report.
void pmaSessionManager::endGame(pmaSessionRequestStack& stack, pmaSessionRequest* base)
{
    auto* request = static_cast<pcoSessionEndGameRequest*>(base);
    if (!request->levelSwitchQueued)
    {
        parkActiveWorld(true);
        if (pushSwitchLevel(stack, "", "", nullptr, nullptr))
            request->levelSwitchQueued = true;
        return;
    }
    if (!request->sessionSwitchQueued)
    {
        if (pushSessionSwitch(stack, &m_session, nullptr, 0, false))
            request->sessionSwitchQueued = true;
        return;
    }
    stack.pop();
}

// The first visit starts the host's work in the lower half; later visits poll it in the upper
// half.
void pmaSessionManager::switchLevel(pmaSessionRequestStack& stack, pmaSessionRequest* base)
{
    auto* request = static_cast<pcoSessionSwitchLevelRequest*>(base);
    Zendel::zdiAsyncService* async = sessionManagerTasks();
    if (request->switchOperation != Zendel::kNoAsyncHandle)
    {
        if (!async || !async->isDone(request->switchOperation))
            return;
        // The task's result is the new world's handle and must be read before the release. An
        // unload has no world to report, so the issuer's field is left alone.
        if (!request->levelName.getString().isEmpty() && request->levelWorldOut)
            *request->levelWorldOut = static_cast<Zendel::zdiHandle>(async->getResult(request->switchOperation));
        async->release(request->switchOperation);
        request->switchOperation = Zendel::kNoAsyncHandle;
        stack.pop();
        if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        {
            uint32_t out[3] = {0, 0, 0};
            host->fadeScreen(0.0f, 0.0f, 0.0f, false, true, out);
        }
        return;
    }
    Zendel::zdiWorldService* service = sessionManagerWorlds();
    if (service)
    {
        Zendel::zdiWorldStartData start;
        // The start data points into the request, which stays on the stack until the task is done,
        // so the texts and tags remain valid while the host loads.
        start.startPoint = &request->startPoint;
        start.tags = request->startTags.getItems();
        start.tagCount = static_cast<uint32_t>(request->startTags.getCount());
        const bool named = !request->levelName.getString().isEmpty();
        const Zendel::zdiHandle current = service->getActiveWorld();
        if (current == 0)
            request->switchOperation = service->loadLevelWorld(request->levelName, &start);
        else
        {
            // The held autosave goes with the level it was made in; loadLevel and newGame hold a
            // new one for the next level when a session runs.
            releaseHeldSnapshot();
            service->setActiveWorld(0);
            request->switchOperation =
                named ? service->replaceWorld(current, request->levelName, &start) : service->unloadWorld(current);
        }
    }
    // Also reached without a world service. The issuers test the zero written here: loadLevel and
    // newGame pop themselves, and loadGame unloads the save's world too.
    if (request->switchOperation == Zendel::kNoAsyncHandle)
    {
        // The host took no task: no level, and the issuer learns it.
        if (request->levelWorldOut)
            *request->levelWorldOut = 0;
        stack.pop();
    }
}

// Leaves one session and enters another: leave, run the switch operation, exchange the level
// resources, then activate. Activation has to come last, because it copies the record, and the
// resource request writes the new level context into it.
void pmaSessionManager::switchGameSession(pmaSessionRequestStack& stack, pmaSessionRequest* base)
{
    auto* request = static_cast<pcoSessionSwitchRequest*>(base);
    if (!request->started)
    {
        leaveGameSession(request->from);
        request->started = true;
        auto* operation = CommonCore::create<pcoSwitchGameSessionOperation>(
            pmaSessionRequest::kSourcePath, __LINE__, request->from, request->to, request->carryOver);
        if (!operation || !operation->launch(&request->switchOperation))
        {
            // Without the host's task (or the memory for one) the switch runs at once.
            pcoSwitchGameSessionOperation now(request->from, request->to, request->carryOver);
            now.doWork();
            request->switchOperation = Zendel::kNoAsyncHandle;
        }
        else
            return;
    }
    if (!request->switched)
    {
        if (!taskFinished(request->switchOperation))
            return;
        // Resources are exchanged when an old session has to give up its context or there is a
        // level to load for. With neither, activation follows in the same visit.
        if ((request->from || request->levelWorld) &&
            !pushLevelResources(stack, request->from, request->to, request->levelWorld))
            return; // retried on the next visit
        request->switched = true;
        // Still on top means that nothing was pushed. Otherwise the resource request runs first
        // and this one resumes at the activation.
        if (stack.top() != request)
            return;
    }
    activateGameSession(request->from, request->to, request->carryOver);
    stack.pop();
}

// Exchanges the resources a session needs for a level. Step 0 collects and starts, step 1 waits
// for an unload, step 2 waits for a load. Without to the path is 0, 1; without from it is 0, 2;
// with both it is 0, 1, 2, and the host can keep what both contexts need. The steps are plain ifs,
// so one that has nothing to wait for runs into the next in the same visit.
void pmaSessionManager::loadLevelResources(pmaSessionRequestStack& stack, pmaSessionRequest* base)
{
    auto* request = static_cast<pcoSessionLoadLevelResources*>(base);
    Zendel::zdiResourceService* host = sessionManagerResources();
    if (request->step == 0)
    {
        if (!request->to)
        {
            request->oldContext = request->from ? request->from->levelContext : 0;
            if (host && request->oldContext)
                request->loadOperation = host->requestUnload(request->oldContext);
            request->step = 1;
        }
        else
        {
            // The new context is filled before the old one is unloaded, so that
            // requestUnloadKeeping knows what is needed again.
            request->newContext = host ? host->createContext("Level-dependent session resources") : 0;
            {
                pmaWorldGameStateScope session(request->to->world);
                pmaWorldGameStateScope level(request->levelWorld);
                uint32_t load = 0;
                if (host && request->newContext && host->beginLoad(&load, request->newContext))
                {
                    gcoResourceContextProxy proxy(load);
                    if (session.getGameState())
                        session.getGameState()->collectLevelSessionResources(proxy, level.getWorld());
                    host->endLoad(load);
                }
            }
            if (!request->from)
            {
                if (host && request->newContext)
                    request->loadOperation = host->requestLoad(request->newContext, 0);
                request->step = 2;
            }
            else
            {
                request->oldContext = request->from->levelContext;
                if (host && request->oldContext && request->newContext)
                    request->loadOperation = host->requestUnloadKeeping(request->oldContext, request->newContext);
                request->step = 1;
            }
        }
    }
    if (request->step == 1)
    {
        if (!taskFinished(request->loadOperation))
            return;
        if (request->to)
        {
            if (host && request->newContext)
                request->loadOperation = request->oldContext
                                             ? host->requestLoadReusing(request->oldContext, request->newContext)
                                             : host->requestLoad(request->newContext, 0);
            request->step = 2;
        }
        else
        {
            // Released once the unload is done; the record's handle is then cleared so that the
            // session does not keep a dead one.
            if (host && request->oldContext)
                host->releaseResource(request->oldContext);
            if (request->from)
                request->from->levelContext = 0;
            stack.pop();
            return;
        }
    }
    if (request->step == 2)
    {
        if (!taskFinished(request->loadOperation))
            return;
        // oldContext was saved in step 0, so this also works when from and to are one record: the
        // old context is released, then the record takes the new one.
        if (request->from && request->oldContext && host)
            host->releaseResource(request->oldContext);
        request->to->levelContext = request->newContext;
        stack.pop();
    }
}

// The first visit starts the write, later ones poll it. result gets 1 when the save could not
// start, else the host's own result, and must point to memory that lasts until the request is
// popped.
void pmaSessionManager::saveGame(pmaSessionRequestStack& stack, pmaSessionRequest* base)
{
    auto* request = static_cast<pcoSessionSaveGameRequest*>(base);
    if (request->saveOperation == Zendel::kNoAsyncHandle)
    {
        Zendel::zdiSaveService* service = sessionManagerSaves();
        if (!request->snapshot || !service)
        {
            if (request->result)
                *request->result = 1;
            stack.pop();
            return;
        }
        // The snapshot is the host's from this call on.
        request->saveOperation =
            service->saveGame(sessionManagerCurrentUser(), request->slot, request->snapshot, &request->header);
        request->snapshot = 0;
        if (request->saveOperation == Zendel::kNoAsyncHandle)
        {
            if (request->result)
                *request->result = 1;
            stack.pop();
        }
        return;
    }
    Zendel::zdiAsyncService* async = sessionManagerTasks();
    if (!async || !async->isDone(request->saveOperation))
        return;
    if (request->result)
        *request->result = async->getResult(request->saveOperation);
    async->release(request->saveOperation);
    request->saveOperation = Zendel::kNoAsyncHandle;
    stack.pop();
}

// The save is pushed above this request, so the read below does not start before the save has been
// popped.
void pmaSessionManager::saveLoad(pmaSessionRequestStack& stack, pmaSessionRequest* base)
{
    auto* request = static_cast<pcoSessionSaveLoadRequest*>(base);
    if (!request->saveQueued)
    {
        auto* save = makeRequest<pcoSessionSaveGameRequest>(m_requestBlocks);
        if (!save)
            return; // retried on the next visit
        request->saveQueued = true;
        save->slot = -1;
        takeSnapshot(&save->snapshot, save->header, false, activeWorld());
        stack.push(save);
        return;
    }
    if (!request->loadStarted)
    {
        // Set before the call, so that later visits poll the load and do not start a second one.
        request->loadStarted = true;
        if (Zendel::zdiSaveService* service = sessionManagerSaves())
            request->loadOperation = service->loadGame(sessionManagerCurrentUser());
        if (request->loadOperation == Zendel::kNoAsyncHandle)
        {
            stack.pop();
            return;
        }
    }
    if (!request->loadFinished)
    {
        if (!taskFinished(request->loadOperation))
            return;
        auto* load = makeRequest<pcoSessionLoadGameRequest>(m_requestBlocks);
        if (!load)
            return; // retried on the next visit
        request->loadFinished = true;
        stack.push(load);
        return;
    }
    stack.pop();
}

// --- game sessions

bool pmaSessionManager::releaseWorldSession() { return parkWorldState(activeWorld()); }

// Moves a level's party into the session world. A level without a game state counts as parked, so
// a repeated call does no harm. False means that a game state is there but no session is active to
// take it.
bool pmaSessionManager::parkWorldState(Zendel::zdiHandle world)
{
    pmaWorldGameStateScope level(world);
    pgmGAcGameState* state = level.getGameState();
    if (!state)
        return true;
    if (!m_sessionActive)
        return false;
    pmaWorldGameStateScope session(m_session.world);
    if (Zendel::zdiAnimationService* animation =
            Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService))
        animation->setWorldSuspended(level.getRoot(), true);
    state->storeCharactersInSession(level.getWorld(), session.getWorld());
    return true;
}

// The part of a switch that comes before the session's data is touched. The record stays filled
// for the switch operation; activateGameSession clears or replaces it later. A null from means
// that no session ran.
void pmaSessionManager::leaveGameSession(pmaGameSessionRecord* from)
{
    if (!from)
        return;
    if (Zendel::zdiLeaderboardService* leaderboards =
            Zendel::zdiHostService(&Zendel::zdiZendelInterface::getLeaderboardService))
        leaderboards->reset();
    if (Zendel::zdiSaveService* service = sessionManagerSaves())
        service->resetState();
    // Must come before m_sessionActive is cleared, because parkWorldState refuses to move the
    // party without an active session.
    parkActiveWorld(false);
    m_sessionActive = false;
}

// Makes to the manager's session and posts the stop of the old one and the start of the new one.
// It expects the old session to be left already and the level context to be in to, since the
// record is copied here.
void pmaSessionManager::activateGameSession(pmaGameSessionRecord* from, pmaGameSessionRecord* to, bool carryOver)
{
    if (from)
        postHostEvent(gcoGameplayEventCode::SESSION_STOP);
    if (!to)
    {
        m_session.clear();
        return;
    }
    if (Zendel::zdiLeaderboardService* leaderboards =
            Zendel::zdiHostService(&Zendel::zdiZendelInterface::getLeaderboardService))
        leaderboards->setUser(sessionManagerCurrentUser());
    m_sessionActive = true;
    if (to != &m_session && !m_session.copyFrom(*to))
    {
        // The pending list could not be copied: the session's worlds and
        // contexts are taken without it, so that none is lost.
        m_session.clear();
        m_session.world = to->world;
        m_session.guiWorld = to->guiWorld;
        m_session.hudCharacter = to->hudCharacter;
        m_session.guiCamera = to->guiCamera;
        m_session.guiLights[0] = to->guiLights[0];
        m_session.guiLights[1] = to->guiLights[1];
        m_session.sessionContext = to->sessionContext;
        m_session.levelContext = to->levelContext;
    }
    // The difficulty from the settings replaces the one in the session's game state. A save loaded
    // without carryOver keeps its own.
    if (carryOver)
    {
        pmaWorldGameStateScope session(m_session.world);
        pgmGameSettingsManager* settings = pgmGameSettingsManager::getInstance();
        if (session.getGameState() && settings)
            session.getGameState()->setDifficulty(settings->getSettings().gameOptions[pgmGameOptionDifficulty]);
    }
    // Posted last, so that the record, the active flag and the difficulty are set when the event
    // goes out.
    postHostEvent(gcoGameplayEventCode::SESSION_START);
}

Zendel::zdiAsyncHandle* pmaSessionManager::launchRestoreVisibleCharacters(Zendel::zdiAsyncHandle* out,
                                                                          Zendel::zdiHandle levelWorld,
                                                                          bool placeAtStart, const char* startPoint,
                                                                          bool immediate)
{
    // The reset tells the callers how it went: a handle means that a task is under way, while
    // kNoAsyncHandle means that the restore has already run and the handler can go on in the same
    // visit.
    if (out)
        *out = Zendel::kNoAsyncHandle;
    // The operation copies startPoint and takes m_session.world now, so the new session must be in
    // m_session before this call.
    auto* operation = CommonCore::create<pmaRestoreVisibleCharactersOperation>(
        pmaSessionRequest::kSourcePath, __LINE__, levelWorld, m_session.world, placeAtStart, startPoint);
    if (operation && (immediate ? operation->launchImmediate(out) : operation->launch(out)))
        return out;
    // Without the host's task (or the memory for one) the restore runs at once.
    pmaRestoreVisibleCharactersOperation now(levelWorld, m_session.world, placeAtStart, startPoint);
    now.doWork();
    return out;
}

// Runs one resource request to its end outside the frame loop. The local stack keeps it apart from
// the requests waiting on the manager's own stacks.
void pmaSessionManager::runLevelResources(pmaGameSessionRecord* from, pmaGameSessionRecord* to,
                                          Zendel::zdiHandle levelWorld)
{
    pmaSessionRequestStack local;
    local.setBlocks(&m_requestBlocks);
    if (!pushLevelResources(local, from, to, levelWorld))
        return;
    auto* request = static_cast<pcoSessionLoadLevelResources*>(local.top());
    // At a session start the first pass collects, starts the load and waits; the second finds it
    // done and pops. The bound ends the loop when the request cannot finish, for instance without
    // an async service.
    for (int step = 0; step < kBlockingResourceSteps && !local.isEmpty(); ++step)
    {
        loadLevelResources(local, request);
        // isEmpty is tested first, because after the pop request points to a dead object.
        if (!local.isEmpty() && request->loadOperation != Zendel::kNoAsyncHandle)
            if (Zendel::zdiAsyncService* async = sessionManagerTasks())
                async->wait(request->loadOperation);
    }
    local.clear();
}

// Starts a session at once, blocking where switchGameSession would wait for later frames. With a
// session running it just turns the input on. Both paths return true.
bool pmaSessionManager::beginGameSession()
{
    setSessionInput(true);
    if (m_sessionActive)
        return true;
    // The session is built in this local record and reaches m_session through activateGameSession,
    // so the task that fills it must be over before the steps below.
    pmaGameSessionRecord fresh;
    {
        Zendel::zdiAsyncHandle task = Zendel::kNoAsyncHandle;
        auto* operation = CommonCore::create<pcoSwitchGameSessionOperation>(pmaSessionRequest::kSourcePath, __LINE__,
                                                                            nullptr, &fresh, false);
        if (operation && operation->launch(&task))
            waitAndRelease(task);
        else
        {
            pcoSwitchGameSessionOperation now(nullptr, &fresh, false);
            now.doWork();
        }
    }
    // The resources come before the activation, so that their context is copied into m_session
    // with the rest of the record.
    const Zendel::zdiHandle level = activeWorld();
    if (level)
        runLevelResources(nullptr, &fresh, level);
    // Someone must play: the first active player input when none is chosen.
    if (pcoInputManager* input = pcoInputManager::getInstanceGuarded(); input && !input->getPlayerInput())
        input->selectFirstActivePlayerInput();
    activateGameSession(nullptr, &fresh, true);
    if (level)
    {
        Zendel::zdiAsyncHandle task = Zendel::kNoAsyncHandle;
        // Follows the activation because the restore takes m_session.world. The last argument
        // picks launchImmediate, and the wait puts the party in the level before this function
        // goes on.
        launchRestoreVisibleCharacters(&task, level, true, nullptr, true);
        waitAndRelease(task);
    }
    if (Zendel::zdiSaveService* service = sessionManagerSaves())
        waitAndRelease(service->beginUserSession(sessionManagerCurrentUser()));
    if (pgmGameSettingsManager* settings = pgmGameSettingsManager::getInstance())
    {
        settings->loadProfileSettings();
        if (CommonCore::isGameMode())
            settings->applySettings();
    }
    return true;
}

// The blocking way out of a session. Unlike endGame it does not unload the level: the party is
// parked and the session's data goes. Parking again comes before m_sessionActive is cleared.
void pmaSessionManager::endGameSession()
{
    setSessionInput(false);
    if (Zendel::zdiLeaderboardService* leaderboards =
            Zendel::zdiHostService(&Zendel::zdiZendelInterface::getLeaderboardService))
        leaderboards->reset();
    if (Zendel::zdiSaveService* service = sessionManagerSaves())
        service->resetState();
    parkActiveWorld(false);
    m_sessionActive = false;
    {
        Zendel::zdiAsyncHandle task = Zendel::kNoAsyncHandle;
        auto* operation = CommonCore::create<pcoSwitchGameSessionOperation>(pmaSessionRequest::kSourcePath, __LINE__,
                                                                            &m_session, nullptr, false);
        if (operation && operation->launch(&task))
            waitAndRelease(task);
        else
        {
            pcoSwitchGameSessionOperation now(&m_session, nullptr, false);
            now.doWork();
        }
    }
    // Must precede activateGameSession, which clears the record and with it the level context's
    // handle.
    runLevelResources(&m_session, nullptr, 0);
    activateGameSession(&m_session, nullptr, false);
}

// An entry goes from unload not asked for, to unload running, to done, when its context is
// released and the entry removed. With wait this happens in one call; otherwise an entry stays for
// as many frames as the host needs.
void pmaSessionManager::updatePendingReleases(pmaGameSessionRecord& record, bool wait)
{
    Zendel::zdiResourceService* host = sessionManagerResources();
    Zendel::zdiAsyncService* async = sessionManagerTasks();
    if (!host || !async)
        return;
    // Backwards, so that removeAt does not make the loop skip an entry: of three entries, removing
    // index 1 moves index 2 down, and that one was already seen.
    for (int32_t i = record.pendingReleases.getCount() - 1; i >= 0; --i)
    {
        pmaPendingRelease& pair = record.pendingReleases[i];
        if (pair.operation == Zendel::kNoAsyncHandle && pair.resource)
            pair.operation = host->requestUnload(pair.resource);
        if (pair.operation != Zendel::kNoAsyncHandle)
        {
            if (wait)
            {
                waitAndRelease(pair.operation);
                pair.operation = Zendel::kNoAsyncHandle;
            }
            else if (async->isDone(pair.operation))
            {
                async->release(pair.operation);
                pair.operation = Zendel::kNoAsyncHandle;
            }
        }
        // Also true when the host took no unload task; the context is then released at once. pair
        // refers into the list, so it must not be used after removeAt.
        if (pair.operation == Zendel::kNoAsyncHandle)
        {
            if (pair.resource)
                host->releaseResource(pair.resource);
            record.pendingReleases.removeAt(i);
        }
    }
}

// --- session companions

void pmaSessionManager::removeSessionCompanion(int32_t slot)
{
    if (!m_sessionActive)
        return;
    pmaWorldGameStateScope session(m_session.world);
    pgmGAcCompanionGameState* companion = pgmGAcCompanionGameState::findBySlot(session.getWorld(), slot);
    if (!companion)
        return;
    // The game state lets go of the companion while it still exists; destroying it is the last
    // step.
    if (session.getGameState())
        session.getGameState()->removeCompanionCharacter(companion);
    pmaPendingRelease pending;
    // Taken from the companion because the context is needed longer than the companion:
    // updatePendingReleases unloads it over later frames.
    pending.resource = companion->takeResourceContext();
    if (pending.resource && !m_session.pendingReleases.pushBack(pending))
    {
        // No room to wait: the context goes at once.
        if (Zendel::zdiResourceService* host = sessionManagerResources())
        {
            waitAndRelease(host->requestUnload(pending.resource));
            host->releaseResource(pending.resource);
        }
    }
    companion->destroyInWorld();
}

// Puts a new companion into a slot and spawns it in the level. Nothing changes without a session
// or when a companion with this tag is already there, so the slot's present companion is then
// kept.
void pmaSessionManager::addSessionCompanionByTag(Zendel::zdiHandle levelWorld, int32_t slot, const char* tag)
{
    if (!m_sessionActive)
        return;
    {
        pmaWorldGameStateScope session(m_session.world);
        if (!session.getGameState() || session.getGameState()->hasCompanionTagged(tag))
            return;
    }
    // Frees the slot first, so that it does not hold two companions. The scope above has closed by
    // now, as this call opens the session world itself.
    removeSessionCompanion(slot);
    pmaWorldGameStateScope session(m_session.world);
    pmaWorldGameStateScope level(levelWorld);
    pgmGAcCompanionGameState* companion = pgmGAcCompanionGameState::createInWorld(session.getWorld(), tag, slot);
    if (!companion)
        return;
    // Context, resources, character, in this order: each step builds on the one before.
    companion->createResourceContext();
    companion->loadResources(nullptr);
    companion->spawnCharacter(level.getWorld());
    if (session.getGameState())
        session.getGameState()->addCompanionCharacter(companion);
    if (level.isHeld())
        if (Zendel::zdiAnimationService* animation =
                Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService))
            animation->setWorldSuspended(level.getRoot(), false);
}

// Makes a companion from a character that already exists, so nothing is spawned here. A disabled
// character, or a name the session already has, is turned down before the slot is cleared.
void pmaSessionManager::addSessionCompanion(int32_t slot, pgmGAcCharacter* character)
{
    if (!m_sessionActive || !character || !character->isEnabled())
        return;
    {
        pmaWorldGameStateScope session(m_session.world);
        if (!session.getGameState() || session.getGameState()->hasCompanionNamed(character->getName()))
            return;
    }
    removeSessionCompanion(slot);
    pmaWorldGameStateScope session(m_session.world);
    pgmGAcCompanionGameState* companion =
        pgmGAcCompanionGameState::createFromCharacter(session.getWorld(), character, slot);
    if (!companion)
        return;
    companion->createResourceContext();
    companion->loadResources(nullptr);
    if (session.getGameState())
        session.getGameState()->addCompanionCharacter(companion);
}

// Null without a session or with an empty slot. Use or copy the text before the slot changes, as
// removing the companion destroys its owner.
const char* pmaSessionManager::getSessionCompanionTag(int32_t slot)
{
    if (!m_sessionActive)
        return nullptr;
    pmaWorldGameStateScope session(m_session.world);
    pgmGAcCompanionGameState* companion = pgmGAcCompanionGameState::findBySlot(session.getWorld(), slot);
    return companion ? companion->getCharacterTag().c_str() : nullptr;
}

// Passes library events on to the actors of the session's GUI world. It depends on that world
// being held, not on m_sessionActive.
void pmaSessionManager::onGameEvent(const gcoGameEvent* event)
{
    if (!event || event->kind != gcoGameEventKind::LIBRARY)
        return;
    pmaWorldGameStateScope gui(m_session.guiWorld);
    if (!gui.isHeld())
        return;
    for (gcoGameActorClassIterator it(gui.getWorld(), &gcoGameActor::s_classDefinition); it.get(); it.next())
        if (gcoGameActor* actor = gcoInstanceAs<gcoGameActor>(it.get()))
            actor->onGameEvent(event);
}
} // namespace ZendelGame
