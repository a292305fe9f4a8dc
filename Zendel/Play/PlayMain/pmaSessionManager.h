#pragma once
// The session manager: changes what is played. Loading a level, starting,
// loading, saving and ending a game, moving the game session's party from
// one level to the next and loading the resources that depend on the level
// are requests on two last-in-first-out stacks (levelStack for the changes
// of level and game, saveStack for the saves). Once per frame the host has
// the manager walk both stacks (update): the request on top of a stack is
// advanced one step by the handler of its kind, and a request that pushes a
// follow-up lets it run to completion before it is visited again. Work the
// host does in the background (worlds, saves, resources) is polled through
// its task handles, never waited on, except by beginGameSession and
// endGameSession, which the host calls when it waits anyway.
//
// A game session (pmaGameSessionRecord) is what survives a change of level:
// the host keeps it in a hidden world next to the level. While one is
// active the manager parks a level's game state in the session before the
// level goes, and restores the party into the next one.
//
// A singleton of the game data object (registered name "SessionManager").

#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoSingleton.h"
#include "Interfaces/zdiAsyncService.h"
#include "Interfaces/zdiSaveService.h"
#include "Interfaces/zdiSceneTypes.h"
#include "Play/PlayMain/pmaGameSessionRecord.h"
#include "Play/PlayMain/pmaSaveHeader.h"
#include "Play/PlayMain/pmaSessionRequestStack.h"

namespace ZendelGame
{
class pgmGAcCharacter;

class pmaSessionManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pmaSessionManager)

public:
    pmaSessionManager();
    // Releases a held snapshot, destroys the pending requests without running
    // them (their done flags turn true), frees the session's pending list.
    ~pmaSessionManager() override;

    // Library events (kind 4) go to every actor of the session's GUI world.
    void onGameEvent(const gcoGameEvent* event) override;

    // --- each frame (the game interface's session operation)
    // processRequests, then, in a session, the pending resource releases.
    void update();
    // Walks saveStack, then levelStack (see the class comment).
    void processRequests();

    // --- issuing requests; each answers the request pushed, or null
    bool isBusy() const { return !m_levelStack.isEmpty() || !m_saveStack.isEmpty(); }
    // In the editor, only for a level file the host has, and unless
    // noPrompt or an earlier Cancel says not to ask, only when the user
    // answers Yes (or Cancel: load, and never ask again while the module
    // is loaded) to the system box that warns of unsaved work; No sets the
    // done flag and pushes nothing. Shows the loading screen with the
    // level's name.
    pmaSessionRequest* requestLoadLevel(const char* levelName, const char* startPoint, bool* done, bool noPrompt);
    pmaSessionRequest* requestNewGame(const char* levelName, const char* startPoint, bool* done);
    // The save world's level name (from its game state) is shown on the loading screen.
    pmaSessionRequest* requestLoadGame(Zendel::zdiHandle saveWorld, bool carryOver, bool* done);
    pmaSessionRequest* requestEndGame(bool* done);
    // While busy: *result = 1, *done = true, nothing pushed. Otherwise saves
    // the held snapshot (which the request takes over) or a fresh one.
    pmaSessionRequest* requestSave(int32_t slot, int32_t* result, bool* done, bool useHeldSnapshot);
    // Saves to the default slot and loads it back; while busy only *done = true.
    pmaSessionRequest* requestSaveAndLoad(bool* done);
    // The game interface's entries: a new game in a session, else a plain level load.
    void loadLevelOrStartGame(const char* levelName);
    // A save to the slot, only in a session.
    void saveToSlot(int32_t slot);
    // Reads the slot (blocking) and, when read, loads the game.
    void loadSaveSlot(int32_t slot);

    // --- snapshots
    // A snapshot of the session world (0 when the host gives none) with the
    // header filled from the world (0: the active world) and the session's
    // game state; without keep-in-session the world's state is first stored
    // into the session.
    void takeSnapshot(Zendel::zdiSnapshotHandle* out, pmaSaveHeader& header, bool keepInSession,
                      Zendel::zdiHandle world);
    // Keeps a snapshot of the world for the autosave and tells the screens.
    void holdSnapshot(Zendel::zdiHandle world);
    void releaseHeldSnapshot();
    Zendel::zdiSnapshotHandle getHeldSnapshot() const { return m_heldSnapshot; }
    const pmaSaveHeader& getHeldHeader() const { return m_heldHeader; }

    // --- the handlers of the nine kinds
    void loadLevel(pmaSessionRequestStack& stack, pmaSessionRequest* request);
    void loadGame(pmaSessionRequestStack& stack, pmaSessionRequest* request);
    void saveGame(pmaSessionRequestStack& stack, pmaSessionRequest* request);
    void newGame(pmaSessionRequestStack& stack, pmaSessionRequest* request);
    void endGame(pmaSessionRequestStack& stack, pmaSessionRequest* request);
    void switchLevel(pmaSessionRequestStack& stack, pmaSessionRequest* request);
    void switchGameSession(pmaSessionRequestStack& stack, pmaSessionRequest* request);
    void loadLevelResources(pmaSessionRequestStack& stack, pmaSessionRequest* request);
    void saveLoad(pmaSessionRequestStack& stack, pmaSessionRequest* request);

    // --- game sessions
    bool isSessionActive() const { return m_sessionActive; }
    pmaGameSessionRecord& getSession() { return m_session; }
    // Starts a session around the active level (blocking); true.
    bool beginGameSession();
    // Ends the session (blocking).
    void endGameSession();
    // Parks the active world's game state in the session.
    bool releaseWorldSession();
    // The world's game state stores the party in the session; true without a
    // game state, false outside a session.
    bool parkWorldState(Zendel::zdiHandle world);
    void leaveGameSession(pmaGameSessionRecord* from);
    void activateGameSession(pmaGameSessionRecord* from, pmaGameSessionRecord* to, bool carryOver);
    // Launches the restore of the party into the level; answers out (holding
    // the task, or kNoAsyncHandle when the host took none: the restore then
    // ran at once).
    Zendel::zdiAsyncHandle* launchRestoreVisibleCharacters(Zendel::zdiAsyncHandle* out, Zendel::zdiHandle levelWorld,
                                                           bool placeAtStart, const char* startPoint, bool immediate);
    // Unloads and releases the record's pending resources, the last first;
    // without wait, a pair whose unload is not done stays for the next call.
    static void updatePendingReleases(pmaGameSessionRecord& record, bool wait);
    // Waits on a host task and releases its handle; nothing for kNoAsyncHandle.
    static void waitAndRelease(Zendel::zdiAsyncHandle task);

    // --- session companions (nothing outside a session)
    void addSessionCompanion(int32_t slot, pgmGAcCharacter* character);
    void addSessionCompanionByTag(Zendel::zdiHandle levelWorld, int32_t slot, const char* tag);
    void removeSessionCompanion(int32_t slot);
    // The tag of the slot's companion, or null.
    const char* getSessionCompanionTag(int32_t slot);

    pmaSessionRequestStack& getLevelStack() { return m_levelStack; }
    pmaSessionRequestStack& getSaveStack() { return m_saveStack; }

    // The editor's question was answered Cancel: no level load asks again.
    static bool isConfirmationSuppressed() { return s_dontAskAgain; }
    static void setConfirmationSuppressed(bool suppressed) { s_dontAskAgain = suppressed; }

private:
    static constexpr size_t kConfirmationCapacity = 512;
    // The editor's confirmation before a level load; false when nothing is to be loaded.
    static bool confirmLevelLoad(const char* levelName, bool* done, bool noPrompt);
    static bool s_dontAskAgain;

    // Parks the active world when there is one (and, with onlyInSession, a session).
    Zendel::zdiHandle parkActiveWorld(bool onlyInSession);
    void restoreLevelState(Zendel::zdiHandle levelWorld);
    void storeLevelState(Zendel::zdiHandle levelWorld);
    // Pushes a level switch; false when the host refused the request's memory.
    bool pushSwitchLevel(pmaSessionRequestStack& stack, const char* levelName, const char* startPoint,
                         const CommonCore::zdVector<CommonCore::zdString>* tags, Zendel::zdiHandle* levelWorldOut);
    bool pushSessionSwitch(pmaSessionRequestStack& stack, pmaGameSessionRecord* from, pmaGameSessionRecord* to,
                           Zendel::zdiHandle levelWorld, bool carryOver);
    bool pushLevelResources(pmaSessionRequestStack& stack, pmaGameSessionRecord* from, pmaGameSessionRecord* to,
                            Zendel::zdiHandle levelWorld);
    // Runs a level-resources request to its end on a stack of its own, waiting on the host.
    void runLevelResources(pmaGameSessionRecord* from, pmaGameSessionRecord* to, Zendel::zdiHandle levelWorld);

    // The loading screen of a load asked for. The game-state manager takes it
    // down when the host reports the new level entered; a load that ends
    // without a level enters none, so once no request is left and none made
    // a level active since the screen came up, the manager takes it down
    // itself rather than leave the game behind it.
    void showLoadingScreen(const char* levelName);
    void closeLoadingScreenWhenIdle();
    // Makes the level the host's active world.
    void makeLevelActive(Zendel::zdiHandle level);

    bool m_sessionActive = false;
    pmaGameSessionRecord m_session;
    Zendel::zdiSnapshotHandle m_heldSnapshot = 0;
    pmaSaveHeader m_heldHeader;
    // Declared before the stacks: the requests left on them at the end give
    // their blocks back before the blocks go.
    pmaSessionRequestBlocks m_requestBlocks;
    pmaSessionRequestStack m_levelStack;
    pmaSessionRequestStack m_saveStack;
    // The loading screen is up for a load and no level was made active since.
    bool m_loadingScreenOwed = false;
};
} // namespace ZendelGame
