// Sessions played over frames against the stand-in host: a new game loads its
// level over several frames and places the party at the start point; a level
// change carries the party into the next level and keeps the old level's
// state in the session; the end of the game leaves no session and no world;
// save, load and save again give the same bytes; saves report the host's
// refusals and failures; and host tasks or memory refused at any point leave
// the stacks consistent, nothing held and nothing leaked.
#include "PlayMain/SessionFixture.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayCore/pcoSwitchGameSessionOperation.h"
#include "Play/PlayGame/GameState/pgmGAcCompanionGameState.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayMain/pmaGameManager.h"
#include "Play/PlayMain/pmaGameSessionScope.h"
#include "Interfaces/zdiPlatformService.h"
#include "Play/PlayMain/pmaMusicManager.h"
#include "Play/PlayMain/pmaRestoreVisibleCharactersOperation.h"
#include "Play/PlayMain/pmaSaveHeader.h"
#include "Play/PlayMain/pmaSessionManager.h"
#include "Play/PlayMain/pmaWorldGameStateScope.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayLibrary/Characters/pliCompanion.h"
#include "Play/PlayLibrary/Characters/pliCompanionLibrary.h"
#include "Play/PlayMain/pmaGameStateManager.h"
#include "hostLibraryService.h"
#include "hostLibraryWriter.h"
#include "hostLibrarySource.h"

#include <algorithm>
#include <cstring>

namespace
{
using namespace ZendelGame;
using ZendelTest::SessionTest;

class pmaSessionManagerTest : public SessionTest
{
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        sessions = pmaSessionManager::getInstance();
        ASSERT_NE(sessions, nullptr);
        ASSERT_TRUE(loadPlayers({"Hero", "Mira"}));
        host.worlds().addLevel("castle.zle", startLevel("castle.zle"));
        host.worlds().addLevel("town.zle", startLevel("town.zle"));
    }

    // Issues through `issue` (given the done flag) and runs frames until the
    // request is done; the frames it took (-1 when it never finished).
    template <typename Issue> int run(Issue issue)
    {
        bool done = true;
        issue(&done);
        const int frames = framesUntil([&] { return done; });
        return done ? frames : -1;
    }
    int newGame(const char* level = "castle.zle")
    {
        return run([&](bool* done) { sessions->requestNewGame(level, nullptr, done); });
    }
    int save(int32_t slot, int32_t& result, bool held = false)
    {
        result = -1;
        return run([&](bool* done) { sessions->requestSave(slot, &result, done, held); });
    }
    int endGame()
    {
        return run([&](bool* done) { sessions->requestEndGame(done); });
    }
    bool hasEvent(int32_t code) const
    {
        const auto& events = host.postedEvents();
        return std::any_of(events.begin(), events.end(),
                           [&](const gcoGameEvent& e) { return e.kind == 5 && e.code == code; });
    }
    const char* activeName() { return host.worlds().find(host.worlds().getActiveWorld())->getName(); }

    pmaSessionManager* sessions = nullptr;
};

TEST_F(pmaSessionManagerTest, NewGameLoadsOverFramesAndPlacesThePartyAtTheStart)
{
    bool done = true;
    sessions->requestNewGame("castle.zle", nullptr, &done);
    EXPECT_FALSE(done);
    EXPECT_TRUE(puiStateTop::getInstance()->isLoadingScreenShown());
    EXPECT_STREQ(puiStateTop::getInstance()->getLoadingLevelName(), "castle.zle");
    step();
    EXPECT_FALSE(done); // the level is still loading
    const int frames = 1 + framesUntil([&] { return done; });
    ASSERT_TRUE(done);
    EXPECT_GE(frames, 3);
    EXPECT_TRUE(sessions->isSessionActive());
    EXPECT_FALSE(sessions->isBusy());
    EXPECT_TRUE(hasEvent(gcoGameplayEventCode::SESSION_START));
    EXPECT_NE(sessions->getHeldSnapshot(), 0u); // the autosave is ready
    EXPECT_EQ(host.leaderboards().user(), host.platform().getCurrentUser());

    ASSERT_STREQ(activeName(), "castle.zle");
    pmaWorldGameStateScope level(host.worlds().getActiveWorld());
    pgmGAcGameState* state = level.getGameState();
    ASSERT_NE(state, nullptr);
    EXPECT_STREQ(state->getLevelName(), "castle.zle");
    ASSERT_EQ(state->getPlayerCharacterCount(), 2u);
    // The party stands at the default start point "StartPlayer", the first
    // member on it, the next one beside it.
    const CommonCore::zdVec3 first = state->getPlayerCharacter(0)->getPosition();
    EXPECT_FLOAT_EQ(first.x, 10.0f);
    EXPECT_FLOAT_EQ(first.y, 20.0f);
    EXPECT_NE(state->getPlayerCharacter(1)->getPosition().y, first.y);
    EXPECT_EQ(state->getControlledCharacter(), state->getPlayerCharacter(0));

    // The session's hidden worlds exist beside the level.
    const std::vector<std::string> names = host.worlds().worldNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "level_GUI"), names.end());
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const std::string& n) { return n.rfind("level_gameSession_", 0) == 0; }),
              1);
    EXPECT_TRUE(host.async().faults().empty());
}

TEST_F(pmaSessionManagerTest, LevelChangeCarriesThePartyAndEndGameLeavesNothing)
{
    ASSERT_GT(newGame(), 0);
    const Zendel::zdiHandle sessionWorld = sessions->getSession().world;
    ASSERT_GT(run([&](bool* done) { sessions->requestLoadLevel("town.zle", "Gate", done, true); }), 0);
    ASSERT_STREQ(activeName(), "town.zle");
    {
        pmaWorldGameStateScope level(host.worlds().getActiveWorld());
        ASSERT_NE(level.getGameState(), nullptr);
        EXPECT_STREQ(level.getGameState()->getLevelName(), "town.zle");
        ASSERT_EQ(level.getGameState()->getPlayerCharacterCount(), 2u);
        EXPECT_FLOAT_EQ(level.getGameState()->getPlayerCharacter(0)->getPosition().x, 50.0f); // at "Gate"
    }
    EXPECT_EQ(sessions->getSession().world, sessionWorld);
    EXPECT_EQ(host.saves().storedLevels(sessionWorld), std::vector<std::string>{"castle.zle"});
    const std::vector<std::string> names = host.worlds().worldNames();
    EXPECT_EQ(std::find(names.begin(), names.end(), "castle.zle"), names.end());

    ASSERT_GT(endGame(), 0);
    EXPECT_FALSE(sessions->isSessionActive());
    EXPECT_TRUE(hasEvent(gcoGameplayEventCode::SESSION_STOP));
    EXPECT_TRUE(host.worlds().worldNames().empty());
    EXPECT_EQ(host.resources().contexts().liveCount(), 0u);
    EXPECT_EQ(sessions->getSession().world, 0u);
}

TEST_F(pmaSessionManagerTest, ALevelChangeInsideASessionPlaysTheNewLevelInExplore)
{
    ASSERT_GT(newGame(), 0);
    step(); // the session's EXPLORE
    const uint32_t starts = pmaGameManager::getInstance()->getSessionStartCount();
    ASSERT_GT(run([&](bool* done) { sessions->requestLoadLevel("town.zle", nullptr, done, true); }), 0);
    ASSERT_STREQ(activeName(), "town.zle");
    step(); // the game-state manager runs what the entered level asked for
    pmaWorldGameStateScope level(host.worlds().getActiveWorld());
    ASSERT_NE(level.getGameState(), nullptr);
    EXPECT_EQ(level.getGameState()->getGameType(), pgmGAcGameState::EXPLORE);
    EXPECT_TRUE(host.input().isContextOn(1)); // play
    EXPECT_TRUE(host.input().isContextOn(3)); // common
    EXPECT_EQ(pmaGameManager::getInstance()->getSessionStartCount(), starts + 1);
}

TEST_F(pmaSessionManagerTest, TheEditorAsksBeforeALevelLoadUnlessToldNotTo)
{
    host.setRunningAsGame(false);
    pmaSessionManager::setConfirmationSuppressed(false);
    host.resources().addFile("castle.zle");
    using Platform = Zendel::zdiPlatformService;
    bool done = false;
    // A level file the host does not have: nothing, no question.
    EXPECT_EQ(sessions->requestLoadLevel("missing.zle", nullptr, &done, false), nullptr);
    EXPECT_FALSE(done);
    EXPECT_TRUE(host.platform().messageBoxes().empty());
    // No: nothing pushed, the done flag set.
    host.platform().queueMessageBoxAnswer(Platform::kAnswerNo);
    EXPECT_EQ(sessions->requestLoadLevel("castle.zle", nullptr, &done, false), nullptr);
    EXPECT_TRUE(done);
    ASSERT_EQ(host.platform().messageBoxes().size(), 1u);
    EXPECT_NE(host.platform().messageBoxes()[0].find("The editor is about to load castle.zle. Any unsaved work"),
              std::string::npos);
    EXPECT_FALSE(sessions->isBusy());
    // No prompt: loaded without a question.
    ASSERT_NE(sessions->requestLoadLevel("castle.zle", nullptr, &done, true), nullptr);
    EXPECT_FALSE(done);
    EXPECT_EQ(host.platform().messageBoxes().size(), 1u);
    sessions->getLevelStack().clear();
    // Yes loads; Cancel loads and silences every later question.
    host.platform().queueMessageBoxAnswer(Platform::kAnswerYes);
    EXPECT_NE(sessions->requestLoadLevel("castle.zle", nullptr, nullptr, false), nullptr);
    sessions->getLevelStack().clear();
    host.platform().queueMessageBoxAnswer(Platform::kAnswerCancel);
    EXPECT_NE(sessions->requestLoadLevel("castle.zle", nullptr, nullptr, false), nullptr);
    sessions->getLevelStack().clear();
    host.platform().queueMessageBoxAnswer(Platform::kAnswerNo);
    EXPECT_NE(sessions->requestLoadLevel("castle.zle", nullptr, nullptr, false), nullptr);
    EXPECT_EQ(host.platform().messageBoxes().size(), 3u);
    EXPECT_TRUE(pmaSessionManager::isConfirmationSuppressed());
    sessions->getLevelStack().clear();
    pmaSessionManager::setConfirmationSuppressed(false);
    if (puiStateTop* top = puiStateTop::getInstance())
        top->showLoadingScreen(false, nullptr);
}

TEST_F(pmaSessionManagerTest, OutsideASessionALevelLoadOnlySwitchesTheWorld)
{
    ASSERT_GT(run([&](bool* done) { sessions->requestLoadLevel("castle.zle", nullptr, done, true); }), 0);
    EXPECT_STREQ(activeName(), "castle.zle");
    EXPECT_FALSE(sessions->isSessionActive());
    EXPECT_EQ(sessions->getHeldSnapshot(), 0u);
    EXPECT_EQ(host.resources().contexts().liveCount(), 0u);
    EXPECT_EQ(host.worlds().worldNames(), std::vector<std::string>{"castle.zle"});
    // The default start is the one named "StartPlayer", though "Gate" comes first.
    Zendel::zdiHandle startNode = 1;
    game_interface.getCharacterOfObject(&startNode, host.worlds().getActiveWorld());
    gcoGameActor* start = pmaFindDefaultStartPlayer(host.worlds().getActiveWorld());
    ASSERT_NE(start, nullptr);
    EXPECT_STREQ(start->getName(), "StartPlayer");
    EXPECT_EQ(startNode, start->getEngineComponent(18)) << "the start actor's start node";
    game_interface.getCharacterOfObject(&startNode, 0);
    EXPECT_EQ(startNode, 0u);

    // The host then starts a session around it, and ends it, waiting each time.
    EXPECT_TRUE(game_interface.beginGameSession());
    EXPECT_TRUE(game_interface.isGameSessionActive());
    {
        pmaWorldGameStateScope level(host.worlds().getActiveWorld());
        ASSERT_NE(level.getGameState(), nullptr);
        EXPECT_EQ(level.getGameState()->getPlayerCharacterCount(), 2u);
        pmaGameSessionScope gui;
        ASSERT_NE(gui.getSessionLevel(), nullptr);
        Zendel::zdiHandle lights[2] = {};
        EXPECT_NE(gui.getSessionActorPair(&lights[0], 0), 0u);
        EXPECT_NE(gui.getSessionActorPair(&lights[1], 1), lights[0]);
        EXPECT_EQ(gui.getSessionActorPair(nullptr, 2), 0u);
    }
    EXPECT_EQ(host.saves().sessionUser(), host.platform().getCurrentUser());
    ASSERT_FALSE(host.input().modeCalls().empty());
    EXPECT_EQ(host.input().modeCalls().back().context, 1);
    EXPECT_TRUE(host.input().modeCalls().back().on);
    game_interface.endGameSession();
    EXPECT_FALSE(host.input().modeCalls().back().on);
    EXPECT_FALSE(game_interface.isGameSessionActive());
    EXPECT_EQ(host.worlds().worldNames(), std::vector<std::string>{"castle.zle"});
    EXPECT_EQ(host.resources().contexts().liveCount(), 0u);
    pmaGameSessionScope none;
    EXPECT_EQ(none.getSessionLevel(), nullptr);
}

TEST_F(pmaSessionManagerTest, EachSessionWorldGetsTheNextNumberAndANewGameCarriesThePlayTime)
{
    ASSERT_GT(newGame(), 0);
    {
        pmaWorldGameStateScope level(host.worlds().getActiveWorld());
        ASSERT_NE(level.getGameState(), nullptr);
        level.getGameState()->setPlayTime(125.5f);
    }
    const uint32_t next = pcoSwitchGameSessionOperation::getSessionLevelCount();
    const std::string first = host.worlds().find(sessions->getSession().world)->getName();
    EXPECT_EQ(first, "level_gameSession_" + std::to_string(next - 1));
    ASSERT_GT(newGame("town.zle"), 0); // a new game within the session
    EXPECT_STREQ(host.worlds().find(sessions->getSession().world)->getName(),
                 ("level_gameSession_" + std::to_string(next)).c_str());
    const std::vector<std::string> names = host.worlds().worldNames();
    EXPECT_EQ(std::find(names.begin(), names.end(), first), names.end()); // the old session went
    EXPECT_EQ(std::count(names.begin(), names.end(), "level_GUI"), 1);
    pmaWorldGameStateScope level(host.worlds().getActiveWorld());
    ASSERT_NE(level.getGameState(), nullptr);
    EXPECT_FLOAT_EQ(level.getGameState()->getPlayTime(), 125.5f);
}

TEST_F(pmaSessionManagerTest, ARemovedCompanionsResourcesGoOverTheNextFrames)
{
    ASSERT_GT(newGame(), 0);
    uint32_t context = 0;
    {
        pmaWorldGameStateScope session(sessions->getSession().world);
        pgmGAcCompanionGameState* companion = pgmGAcCompanionGameState::createInWorld(session.getWorld(), "Cat", 1);
        ASSERT_NE(companion, nullptr);
        companion->createResourceContext();
        context = companion->getResourceContext();
    }
    ASSERT_NE(context, 0u);
    EXPECT_STREQ(sessions->getSessionCompanionTag(1), "Cat");
    sessions->removeSessionCompanion(1);
    EXPECT_EQ(sessions->getSessionCompanionTag(1), nullptr);
    ASSERT_EQ(sessions->getSession().pendingReleases.getCount(), 1);
    auto released = [&]
    {
        const ZendelHost::ResourceContexts::Context* c = host.resources().contexts().find(context);
        return !c || c->released;
    };
    game_interface.processSessionRequests(0); // the unload starts
    EXPECT_FALSE(released());
    EXPECT_EQ(sessions->getSession().pendingReleases.getCount(), 1);
    host.async().runPending();
    game_interface.processSessionRequests(0); // done: released
    EXPECT_EQ(sessions->getSession().pendingReleases.getCount(), 0);
    EXPECT_TRUE(released());
}

// A level script names the companions of its level (the game-state
// manager's team choice); they join the session's slots at the next frame,
// whether or not the debug view is on.
TEST_F(pmaSessionManagerTest, AChosenTeamJoinsTheSessionsCompanionSlots)
{
    ZendelHost::LibraryBuilder builder;
    auto* companions = builder.create<pliCompanionLibrary>();
    auto* records = builder.createArray<pliCompanion>(2);
    records[0].characterTag.setName(builder.text("Cat"));
    records[1].characterTag.setName(builder.text("Owl"));
    companions->companions.getArray().set(records, 2);
    ASSERT_TRUE(companions->companions.rebuild());
    std::vector<uint8_t> file;
    ZendelHost::LibraryWriter writer;
    writer.setNames({"library_companions.zli"});
    ASSERT_TRUE(writer.write(companions, pliCompanionLibrary::getStaticMetadata(), file));
    ASSERT_TRUE(libraries->loadLibraryImage(file.data(), uint32_t(file.size())));

    ASSERT_GT(newGame(), 0);
    pmaGameStateManager* states = pmaGameStateManager::getInstance();
    states->selectCompanionByTag(0, "cat"); // the case of the tag does not matter
    states->selectCompanionByTag(1, "nobody");
    step();
    EXPECT_STREQ(sessions->getSessionCompanionTag(0), "Cat");
    EXPECT_EQ(sessions->getSessionCompanionTag(1), nullptr);
    EXPECT_EQ(states->getDebugFlags() & pmaGameStateManager::kApplyTeam, 0u);
    gcoPropertyInterface properties;
    char text[32] = "-";
    ASSERT_TRUE(properties.getText(text, sizeof(text), states, "GAME\\Companion0"));
    EXPECT_STREQ(text, "Cat");
    ASSERT_TRUE(properties.getText(text, sizeof(text), states, "GAME\\Companion1"));
    EXPECT_STREQ(text, "");
    // A new choice for slot 0 replaces the companion there.
    states->selectCompanionByTag(0, "Owl");
    step();
    EXPECT_STREQ(sessions->getSessionCompanionTag(0), "Owl");
}

TEST_F(pmaSessionManagerTest, SaveThenLoadThenSaveGivesTheSameBytes)
{
    ASSERT_GT(newGame(), 0);
    int32_t result = -1;
    ASSERT_GT(save(2, result), 0);
    EXPECT_EQ(result, 0);
    const Zendel::zdiUserId user = host.platform().getCurrentUser();
    const std::vector<uint8_t> first = host.saves().slotBytes(user, 2);
    ASSERT_FALSE(first.empty());
    // The header the host shows: the level without extension, no controlled
    // character's level yet, the play time in whole seconds, the difficulty.
    pmaSaveHeader header;
    ASSERT_EQ(host.saves().lastHeader().size(), sizeof(header));
    std::memcpy(&header, host.saves().lastHeader().data(), sizeof(header));
    EXPECT_STREQ(header.levelName, "castle");
    EXPECT_EQ(header.playTime, 0);
    EXPECT_EQ(header.difficulty, 1);

    // The held snapshot of the level goes to a slot once, then it is gone.
    ASSERT_NE(sessions->getHeldSnapshot(), 0u);
    ASSERT_GT(save(4, result, true), 0);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(sessions->getHeldSnapshot(), 0u);
    EXPECT_TRUE(host.saves().hasSlot(user, 4));

    const Zendel::zdiHandle before = host.worlds().getActiveWorld();
    sessions->loadSaveSlot(2);
    ASSERT_TRUE(sessions->isBusy());
    EXPECT_GT(framesUntil([&] { return !sessions->isBusy(); }), 1);
    EXPECT_NE(host.worlds().getActiveWorld(), before);
    ASSERT_STREQ(activeName(), "castle.zle");
    {
        pmaWorldGameStateScope level(host.worlds().getActiveWorld());
        ASSERT_NE(level.getGameState(), nullptr);
        EXPECT_EQ(level.getGameState()->getPlayerCharacterCount(), 2u);
    }
    ASSERT_GT(save(3, result), 0);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(host.saves().slotBytes(user, 3), first);
    EXPECT_EQ(host.saves().liveSnapshotCount(), 0u); // no autosave after a load
}

TEST_F(pmaSessionManagerTest, ASaveWithAnyBitFlippedIsRefusedAndLoadsNothing)
{
    ASSERT_GT(newGame(), 0);
    int32_t result = -1;
    ASSERT_GT(save(2, result), 0);
    ASSERT_EQ(result, 0);
    const Zendel::zdiUserId user = host.platform().getCurrentUser();
    const std::vector<uint8_t> saved = host.saves().slotBytes(user, 2);
    ASSERT_GT(saved.size(), 120u);
    const std::vector<std::string> worlds = host.worlds().worldNames();
    // Every bit of the store's and the game's headers, then one bit of every
    // byte of the state (a different bit each time).
    std::vector<size_t> flips;
    for (size_t bit = 0; bit < 120 * 8; ++bit)
        flips.push_back(bit);
    for (size_t at = 120; at < saved.size(); ++at)
        flips.push_back(at * 8 + at % 8);
    size_t loaded = 0;
    for (size_t bit : flips)
    {
        std::vector<uint8_t> bytes = saved;
        bytes[bit / 8] ^= uint8_t(1u << (bit % 8));
        host.saves().setSlotBytes(user, 5, bytes);
        Zendel::zdiAsyncHandle read = 0;
        Zendel::zdiHandle world = 0;
        ASSERT_TRUE(host.saves().loadSlot(&read, user, 5, &world));
        host.async().runPending();
        if (host.async().getResult(read) != ZendelHost::SaveService::kDamagedSave || world != 0 ||
            host.saves().lastRefusal().empty())
            ++loaded;
        host.async().release(read);
    }
    EXPECT_EQ(loaded, 0u) << "of " << flips.size() << " flips";
    EXPECT_EQ(host.worlds().worldNames(), worlds);
}

TEST_F(pmaSessionManagerTest, SavesReportBusyRefusedAndFailedSaves)
{
    ASSERT_GT(newGame(), 0);
    int32_t result = -1;
    bool done = false;
    // Busy: answered at once, nothing pushed.
    sessions->requestEndGame(nullptr);
    EXPECT_EQ(sessions->requestSave(0, &result, &done, false), nullptr);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(done);
    sessions->getLevelStack().clear();

    host.saves().refuseSnapshots(true);
    save(0, result);
    EXPECT_EQ(result, 1); // nothing to save
    host.saves().refuseSnapshots(false);

    host.saves().failSaves(6);
    save(0, result);
    EXPECT_EQ(result, 6);
    host.saves().failSaves(0);

    host.async().refuseNext(1);
    save(0, result);
    EXPECT_EQ(result, 1); // the host took no save task
    EXPECT_FALSE(host.saves().hasSlot(host.platform().getCurrentUser(), 0));
    EXPECT_EQ(host.saves().liveSnapshotCount(), 1u); // the held one alone
    EXPECT_FALSE(sessions->isBusy());
}

TEST_F(pmaSessionManagerTest, BothStacksAdvanceInOneFrameTheSaveStackFirst)
{
    ASSERT_GT(newGame(), 0);
    int32_t result = -1;
    bool saved = false, loaded = false;
    sessions->requestSave(7, &result, &saved, false);
    sessions->requestLoadLevel("town.zle", nullptr, &loaded, true);
    const size_t loadsBefore = host.worlds().loads().size();
    const uint32_t tasksBefore = host.async().acceptedCount();
    game_interface.processSessionRequests(0);
    // The save's task and the level's task both started in this one walk.
    EXPECT_EQ(host.async().acceptedCount(), tasksBefore + 2);
    EXPECT_EQ(host.worlds().loads().size(), loadsBefore + 1);
    EXPECT_FALSE(saved);
    host.async().runPending();
    game_interface.processSessionRequests(0);
    EXPECT_TRUE(saved); // the save finished first, the level goes on
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(loaded);
    framesUntil([&] { return loaded; });
    EXPECT_TRUE(loaded);
}

TEST_F(pmaSessionManagerTest, EndingAGameWithoutASessionStillEndsItsSession)
{
    ASSERT_GE(endGame(), 0);
    EXPECT_TRUE(hasEvent(gcoGameplayEventCode::SESSION_STOP));
    EXPECT_FALSE(sessions->isSessionActive());
    EXPECT_FALSE(sessions->isBusy());
}

// The music follows the levels the session enters: each level's own when
// a game starts or moves on, and the music saved with the game when a save
// is loaded.
TEST_F(pmaSessionManagerTest, EnteredLevelsPlayTheirMusicAndALoadResumesTheSavedOne)
{
    ZendelHost::LibrarySource source;
    std::vector<uint8_t> file;
    ASSERT_TRUE(source.compile(R"({
      "library": "music_library.zli",
      "pliMusicLibrary": { "levels": {
        "castle.zle": { "levelStartCue": { "music": { "bank": "music/castle.pgz", "sound": "castle_theme" } } },
        "town.zle": {
          "levelStartCue": { "music": { "bank": "music/town.pgz", "sound": "town_theme" } },
          "cues": { "Tension": { "music": { "bank": "music/town.pgz", "sound": "town_tension" } } } } } } })",
                               "music.json", file))
        << source.error();
    ASSERT_TRUE(libraries->loadLibraryImage(file.data(), uint32_t(file.size())));
    auto heard = [&]
    {
        host.advanceTime(5.0); // past any cross-fade
        return host.sound().currentMusic();
    };

    ASSERT_GT(newGame(), 0);
    EXPECT_EQ(heard(), "castle_theme");
    ASSERT_GT(run([&](bool* done) { sessions->requestLoadLevel("town.zle", nullptr, done, true); }), 0);
    EXPECT_EQ(heard(), "town_theme");
    pmaMusicManager::getInstance()->playLevelMusic(host.worlds().find(host.worlds().getActiveWorld()), "Tension");
    EXPECT_EQ(heard(), "town_tension");
    int32_t result = -1;
    ASSERT_GT(save(8, result), 0);
    ASSERT_EQ(result, 0);

    ASSERT_GT(newGame(), 0);
    EXPECT_EQ(heard(), "castle_theme");
    sessions->loadSaveSlot(8);
    framesUntil([&] { return !sessions->isBusy(); });
    ASSERT_STREQ(activeName(), "town.zle");
    EXPECT_EQ(heard(), "town_tension");
}

// No level is entered, so the loading screen the requests put up comes down
// when they end instead of hiding the game for good.
TEST_F(pmaSessionManagerTest, ALevelThatCannotLoadLeavesNoSessionAndNoWorld)
{
    host.worlds().failLevel("castle.zle");
    EXPECT_GE(newGame(), 0);
    EXPECT_FALSE(sessions->isSessionActive());
    EXPECT_FALSE(sessions->isBusy());
    EXPECT_TRUE(host.worlds().worldNames().empty());
    EXPECT_FALSE(puiStateTop::getInstance()->isLoadingScreenShown());
    bool done = false;
    sessions->requestLoadLevel("castle.zle", nullptr, &done, true);
    EXPECT_TRUE(puiStateTop::getInstance()->isLoadingScreenShown());
    framesUntil([&] { return done; });
    EXPECT_TRUE(done);
    EXPECT_EQ(host.worlds().getActiveWorld(), 0u);
    EXPECT_FALSE(puiStateTop::getInstance()->isLoadingScreenShown());
}

// A save whose session has no game state, or whose game state names no
// level, has nowhere to be played: the load ends with the game still playing
// its level, the save's world gone and no loading screen.
TEST_F(pmaSessionManagerTest, ASaveThatNamesNoLevelLeavesTheGamePlaying)
{
    ASSERT_GT(newGame(), 0);
    const Zendel::zdiHandle level = host.worlds().getActiveWorld();
    for (const bool withGameState : {false, true})
    {
        SCOPED_TRACE(withGameState);
        Zendel::zdiHandle saveWorld = 0;
        ASSERT_TRUE(host.worlds().createSession("level_gameSession_save", 0, &saveWorld));
        if (withGameState)
        {
            pmaWorldGameStateScope save(saveWorld);
            ASSERT_NE(pgmGAcGameState::createInWorld(save.getWorld()), nullptr);
        }
        EXPECT_GE(run([&](bool* done) { sessions->requestLoadGame(saveWorld, false, done); }), 0);
        EXPECT_EQ(host.worlds().find(saveWorld), nullptr);
        EXPECT_EQ(host.worlds().getActiveWorld(), level);
        EXPECT_TRUE(sessions->isSessionActive());
        EXPECT_FALSE(puiStateTop::getInstance()->isLoadingScreenShown());
        pmaWorldGameStateScope playing(level);
        ASSERT_NE(playing.getGameState(), nullptr);
        EXPECT_EQ(playing.getGameState()->getPlayerCharacterCount(), 2u);
    }
}

// Every host task of a new game, a save, a load and the end of the game is
// refused in turn: each run ends with its requests popped, nothing held and
// every world gone once the game ends.
TEST_F(pmaSessionManagerTest, HostTasksRefusedAtAnyStepLeaveTheStacksConsistent)
{
    for (uint32_t refused = 1; refused <= 40; ++refused)
    {
        SCOPED_TRACE(refused);
        host.async().refuseNth(refused);
        newGame();
        int32_t result = -1;
        save(5, result);
        sessions->loadSaveSlot(5);
        framesUntil([&] { return !sessions->isBusy(); });
        endGame();
        EXPECT_FALSE(sessions->isBusy());
        EXPECT_FALSE(sessions->isSessionActive());
        EXPECT_EQ(host.worlds().openSessionCount(), 0u);
        host.worlds().destroyAll();
        EXPECT_EQ(host.resources().contexts().liveCount(), 0u);
        EXPECT_TRUE(host.async().faults().empty());
        host.async().clearFaults();
        host.async().refuseNth(0);
    }
}

// The same with the host refusing memory: the nth block of the whole run is
// refused; the game survives and leaves no block behind.
TEST_F(pmaSessionManagerTest, MemoryRefusedAtAnyStepCrashesNothingAndLeaksNothing)
{
    // With the game state's controllers, which move between a level and the
    // session on every change of world.
    host.worlds().setComponentsOnDemand(true);
    auto scenario = [&]
    {
        newGame();
        int32_t result = -1;
        save(6, result);
        sessions->loadSaveSlot(6);
        framesUntil([&] { return !sessions->isBusy(); });
        endGame();
        // An end refused on the way is finished the blocking way.
        if (sessions->isSessionActive())
            sessions->endGameSession();
        host.worlds().destroyAll();
        sessions->releaseHeldSnapshot();
    };
    scenario(); // warms up what the game keeps from its first session
    const size_t baseline = memory().liveSince(0).size();
    const uint64_t start = memory().allocationCount();
    scenario();
    const uint64_t blocks = memory().allocationCount() - start;
    ASSERT_GT(blocks, 10u);
    for (uint64_t refused = 1; refused <= blocks; ++refused)
    {
        SCOPED_TRACE(refused);
        memory().refuseNth(refused);
        scenario();
        memory().clearRefusals();
        // Fewer is fine: a text the game keeps (the loading screen's level
        // name) may have been the block refused.
        EXPECT_LE(memory().liveSince(0).size(), baseline);
        EXPECT_FALSE(sessions->isBusy());
        // A request that could not be made leaves no loading screen up.
        EXPECT_FALSE(puiStateTop::getInstance()->isLoadingScreenShown());
        EXPECT_EQ(host.worlds().openSessionCount(), 0u);
        host.saves().forgetWorld(0);
    }
}
} // namespace
