// The cinematic manager in a running game: which cutscenes may start next to
// those playing, the cinematic game type taken with the game-state lock and
// given back after the last story cutscene, the camera mode of gameplay
// cutscenes, the frame order that restarts a loop at once, the script
// command that launches a cutscene, and cutscenes loaded with a level.
#include "PlayMain/SessionFixture.h"

#include "Game/GameCinematic/gciCamPostProcessor.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciGacCutMaster.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCinematic/gciInitCinematicPostProcessor.h"
#include "Game/GameCinematic/gciKeyActPlaySentence.h"
#include "Game/GameCinematic/gciKeyActStartNode.h"
#include "Game/GameCinematic/gciKeyInterpFloat3.h"
#include "Game/GameCinematic/gciPlayerSpares.h"
#include "Game/GameCinematic/gciTrackPostProcessor.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayCinematic/pciCamPostProcessor.h"
#include "Play/PlayCinematic/pciChaPositionPostProcessor.h"
#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Play/PlayCinematic/pciGAcCutscenePlayer.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayCinematic/pciInitCinematicPostProcessor.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchCutscene.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayMain/pmaGameStateManager.h"
#include "Play/PlayMain/pmaSessionManager.h"
#include "hostLibrarySource.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace
{
using namespace ZendelGame;
using ZendelTest::SessionTest;

// A cutscene of the type, `seconds` long, with no objects: its archive
// entries as a level lists them.
std::string cinematicCutscene(const std::string& name, const char* type, float seconds)
{
    // The name and type are pasted into the JSON unescaped, so neither may hold a quote or
    // backslash. The length goes through std::to_string, which writes 1.0f as 1.000000, a form the
    // archive reads as a number.
    return R"({"name": ")" + name + R"(", "archive": [["CutsceneClassVersion", 6], ["GlobalStartTime", 0.0],
        ["GlobalEndTime", )" +
           std::to_string(seconds) + R"(], ["CutsceneType", ")" + type + R"("], ["HandleInfos", 0],
        ["AnimatedObjects", 0]]})";
}

// An ambiance that creates its own cut master (an engine object made for
// the master's handle, below it).
const std::string kPlacedCutscene = R"({"name": "placed.pgz", "archive": [["CutsceneClassVersion", 6],
    ["GlobalStartTime", 0.0], ["GlobalEndTime", 1.0], ["CutsceneType", "Ambiance"], ["HandleInfos", 2],
    ["ObjectType", "HandleInfo"], ["HandleInfoClassVersion", 2], ["HandleType", 1], ["EngineResID", 4294967295],
    ["Str1", "Master"], ["Str2", ""], ["CreateInstance", true], ["ToDestroy", false],
    ["ObjectType", "HandleInfo"], ["HandleInfoClassVersion", 2], ["HandleType", 5], ["EngineResID", 0],
    ["Str1", "Master"], ["Str2", "CutMaster"], ["CreateInstance", true], ["ToDestroy", false],
    ["AnimatedObjects", 0]]})";

// A story cutscene that binds the level's hero by its engine object.
const std::string kHeroCutscene = R"({"name": "hero.pgz", "archive": [["CutsceneClassVersion", 6],
    ["GlobalStartTime", 0.0], ["GlobalEndTime", 1.0], ["CutsceneType", "Cinematic"], ["HandleInfos", 1],
    ["ObjectType", "HandleInfo"], ["HandleInfoClassVersion", 2], ["HandleType", 1], ["EngineResID", 4294967295],
    ["Str1", "Hero"], ["Str2", ""], ["CreateInstance", false], ["ToDestroy", false],
    ["AnimatedObjects", 0]]})";

// Loads one level whose cutscenes differ mainly in type, so a test picks the behaviour it wants by
// file name: story.pgz is Cinematic, chase.pgz FreeCam, birds.pgz Ambiance, cross.pgz GamePlay and
// probe.pgz Test. placed.pgz and hero.pgz add handles to bind. Each test starts in that level with
// the game type at 1.
class pciCinematicManagerTest : public SessionTest
{
protected:
    // The order matters: the level is registered with the host before it is requested, the world
    // is read once the load is done, and the game type is requested after the manager pointers are
    // fetched.
    void SetUp() override
    {
        SessionTest::SetUp();
        // A quarter of a second is exact in binary, so four frames add up to exactly the 1.0 s
        // most of these cutscenes last. Tests that count frames or compare playback times depend
        // on this value.
        frame.durations[0] = 0.25f;
        host.worlds().addLevel("castle.zle", R"({"level": "castle.zle", "objects": [
            {"name": "GameState", "class": "Dummy", "gameClass": "GameState"},
            {"name": "Hero", "class": "Dummy", "gameClass": "PlayCharacter"}],
          "cutscenes": [)" + cinematicCutscene("story.pgz", "Cinematic", 1.0f) +
                                                 "," + cinematicCutscene("chase.pgz", "FreeCam", 1.0f) + "," +
                                                 cinematicCutscene("birds.pgz", "Ambiance", 1.0f) + "," +
                                                 cinematicCutscene("cross.pgz", "GamePlay", 1.0f) + "," +
                                                 cinematicCutscene("probe.pgz", "Test", 1.0f) + "," + kPlacedCutscene +
                                                 "," + kHeroCutscene + "]}");
        // The load completes over later frames and reports through this local, so frames have to
        // be run until it is set before the world can be read.
        bool done = true;
        pmaSessionManager::getInstance()->requestLoadLevel("castle.zle", nullptr, &done, true);
        framesUntil([&] { return done; });
        ASSERT_TRUE(done);
        world = host.getCurrentWorld();
        ASSERT_NE(world, nullptr);
        cinematics = pciCinematicManager::getInstance();
        gameStates = pmaGameStateManager::getInstance();
        ASSERT_NE(cinematics, nullptr);
        ASSERT_NE(gameStates, nullptr);
        // The level starts in normal play.
        gameStates->requestGameType(1, 0);
        // A requested game type shows only after a frame has run, which is why the tests step
        // between requesting a type and reading it back.
        step();
        ASSERT_EQ(pmaGameStateManager::getGameType(world), 1);
    }

    // Launches through the manager with default parameters apart from the loop flag. It returns
    // null when the manager refuses the cutscene, and the tests use that null as the answer to
    // whether it may start.
    gciGAcCutscenePlayer* play(const char* name, bool loop = false)
    {
        pciCutscenePlayParams params;
        params.Loop = loop;
        return cinematics->playCutscene(world, name, params);
    }
    // Compiles the library source and loads it as the session's libraries.
    void loadLibrary(const char* json)
    {
        std::vector<uint8_t> file;
        ZendelHost::LibrarySource source;
        // A failed ASSERT leaves only this helper, not the test that called it, so callers wrap
        // the call in ASSERT_NO_FATAL_FAILURE to stop there too.
        ASSERT_TRUE(source.compile(json, "dialogs.json", file)) << source.error();
        // The service is held in a member of the fixture rather than a local, so the loaded
        // dialogues stay available after this helper returns.
        libraries = std::make_unique<ZendelHost::LibraryServiceManager>(host.libraries());
        ASSERT_TRUE(libraries->loadLibraryImage(file.data(), uint32_t(file.size())));
    }
    // A player's engine object is named after its cutscene: story.pgz gives
    // Cutscene_player_story.pgz. A zero handle from the lookup means that no such object is in the
    // world.
    bool hasPlayerObject(const char* cutscene)
    {
        char name[256];
        std::snprintf(name, sizeof(name), "Cutscene_player_%s", cutscene);
        return host.scene().findObjectByNameInWorld(world, name) != 0;
    }

    // This is the world of the level loaded in SetUp. A test that loads another level has to fetch
    // it again, as the inn test does, before passing it on.
    Zendel::zdiWorld* world = nullptr;
    pciCinematicManager* cinematics = nullptr;
    pmaGameStateManager* gameStates = nullptr;
};

// Each row launches one cutscene, tries a second beside it and checks only whether the second got
// a player. The last part shows that a game type can refuse cutscenes even when nothing is
// playing.
TEST_F(pciCinematicManagerTest, AStoryCutsceneGivesWayOnlyToAmbiances)
{
    // {playing, new one, accepted}
    struct Case
    {
        const char* playing;
        const char* next;
        bool accepted;
    };
    // Order counts: birds.pgz lets story.pgz start beside it, and story.pgz lets birds.pgz start,
    // but story.pgz refuses both chase.pgz and cross.pgz. The last row names a cutscene the level
    // does not list, so it is refused for lack of a cutscene and not because of what plays.
    const Case cases[] = {
        {"story.pgz", "chase.pgz", false}, {"story.pgz", "birds.pgz", true},    {"story.pgz", "cross.pgz", false},
        {"birds.pgz", "story.pgz", true},  {"probe.pgz", "chase.pgz", true},    {"cross.pgz", "probe.pgz", false},
        {"chase.pgz", "birds.pgz", true},  {"story.pgz", "nowhere.pgz", false},
    };
    for (const Case& c : cases)
    {
        gciGAcCutscenePlayer* first = play(c.playing);
        ASSERT_NE(first, nullptr) << c.playing;
        gciGAcCutscenePlayer* second = play(c.next);
        EXPECT_EQ(second != nullptr, c.accepted) << c.playing << " then " << c.next;
        // Both run to their end and go.
        framesUntil([&] { return cinematics->getCutscenePlayers().isEmpty(); });
        // A player left over from one row would take part in the decision for the next, so the
        // list has to be empty before going on.
        ASSERT_TRUE(cinematics->getCutscenePlayers().isEmpty());
    }
    EXPECT_FALSE(hasPlayerObject("story.pgz"));

    // Walking over the level takes no cutscene.
    gameStates->requestGameType(2, 0);
    // The manager learns of the new game type during a frame, so the disabled flag is read after
    // this step and not straight after the request.
    step();
    EXPECT_TRUE(cinematics->areCinematicsDisabled());
    EXPECT_EQ(play("birds.pgz"), nullptr);
    gameStates->requestGameType(1, 0);
    step();
    EXPECT_FALSE(cinematics->areCinematicsDisabled());
}

// Follows the lock through a whole playback: taken at launch, kept against a request without the
// token, and given back when the player is removed. The second half launches with the type already
// at 4, where the manager takes nothing and so has nothing to give back.
TEST_F(pciCinematicManagerTest, AStoryCutsceneHoldsTheCinematicGameTypeUntilItIsRemoved)
{
    gciGAcCutscenePlayer* player = play("story.pgz");
    ASSERT_NE(player, nullptr);
    // The switch is recorded, the lock taken and the view mode set inside the launch call itself,
    // before any frame. The game type follows with the next step, when it reads 4.
    EXPECT_TRUE(cinematics->hasSwitchedGameType());
    EXPECT_TRUE(pmaGameStateManager::isGameTypeLocked());
    EXPECT_EQ(gameStates->getCinematicViewMode(), 1);
    EXPECT_TRUE(cinematics->isCinematicTypePlaying(0));
    EXPECT_TRUE(cinematics->isStoryCinematicActive());
    EXPECT_TRUE(hasPlayerObject("story.pgz"));
    step();
    EXPECT_EQ(pmaGameStateManager::getGameType(world), 4);
    // Another request without the token does not take the game out of it.
    gameStates->requestGameType(1, 0);
    step();
    // The request above asked for type 1 while the lock was held. Still reading 4 after a frame
    // shows that it was dropped for now and did not break into the cutscene.
    EXPECT_EQ(pmaGameStateManager::getGameType(world), 4);

    // Two of the playback's frames have already run in the steps above, so this count covers only
    // what is left and the bound below is an upper limit, not an exact length.
    const int frames = framesUntil([&] { return cinematics->getCutscenePlayers().isEmpty(); });
    // 1 s at 0.25 s a frame: the end is crossed on the fifth frame of
    // playback and the next update ends the player.
    EXPECT_LE(frames, 6);
    // The player list has just become empty, and the switch flag and the lock are already released
    // by then. Only the game type lags, and needs the step below to return to 1.
    EXPECT_FALSE(cinematics->hasSwitchedGameType());
    EXPECT_FALSE(pmaGameStateManager::isGameTypeLocked());
    EXPECT_FALSE(hasPlayerObject("story.pgz"));
    EXPECT_GE(host.cutscenes().stateChanges(), 1);
    step();
    EXPECT_EQ(pmaGameStateManager::getGameType(world), 1);
    EXPECT_FALSE(cinematics->isCinematicTypePlaying(0));

    // Launched while the game is already in the cinematic type, a story
    // cutscene leaves the type to whoever took it.
    gameStates->requestGameType(4, 0);
    // The type must already be 4 when the cutscene is launched. Without this frame the manager
    // would still see type 1 and take the switch itself.
    step();
    ASSERT_NE(play("chase.pgz"), nullptr);
    EXPECT_FALSE(cinematics->hasSwitchedGameType());
    // The view mode depends on the cutscene launched: chase.pgz gives 3 here, where story.pgz gave
    // 1.
    EXPECT_EQ(gameStates->getCinematicViewMode(), 3);
    framesUntil([&] { return cinematics->getCutscenePlayers().isEmpty(); });
    step();
    // The type stays at 4 after the player has gone, because the manager gives back only a type it
    // switched to itself.
    EXPECT_EQ(pmaGameStateManager::getGameType(world), 4);
}

// Unlike a story cutscene, cross.pgz leaves the game type at 1 throughout. Its effect shows in the
// view mode, which is 1 from the launch and 3 once the player has been removed.
TEST_F(pciCinematicManagerTest, AGameplayCutsceneLeavesTheGameTypeAndSetsTheViewModeWhileItRuns)
{
    ASSERT_NE(play("cross.pgz"), nullptr);
    EXPECT_FALSE(cinematics->hasSwitchedGameType());
    EXPECT_EQ(gameStates->getCinematicViewMode(), 1);
    // The argument is the index of a cutscene type: the tests find GamePlay at 3, Cinematic at 0
    // and FreeCam at 1.
    EXPECT_TRUE(cinematics->isCinematicTypePlaying(3));
    step();
    EXPECT_EQ(pmaGameStateManager::getGameType(world), 1);
    framesUntil([&] { return cinematics->getCutscenePlayers().isEmpty(); });
    EXPECT_EQ(gameStates->getCinematicViewMode(), 3);
    EXPECT_FALSE(cinematics->isCinematicTypePlaying(3));
}

// The player's state is sampled between frames. A restart that waited for the next frame would be
// seen as START_REQUESTED after a step, so the absence of that state shows that the end and the
// new start fall within one frame.
TEST_F(pciCinematicManagerTest, ALoopRestartedInAFrameStartsInThatFrame)
{
    gciGAcCutscenePlayer* player = play("birds.pgz", true);
    ASSERT_NE(player, nullptr);
    float last = 0.0f;
    bool restarted = false;
    // Twelve frames of 0.25 s are three seconds, about three passes of this one-second cutscene,
    // so a loop that works is seen well before the limit, and one that never restarts ends the
    // test instead of hanging it.
    for (int i = 0; i < 12 && !restarted; ++i)
    {
        step();
        // Between frames it is never left waiting to start.
        ASSERT_NE(player->getState(), gciGAcCutscenePlayer::START_REQUESTED);
        // Playback time only falls when the loop begins again, so a time below that of the frame
        // before marks the restart.
        restarted = player->getCurrentTime() < last;
        last = player->getCurrentTime();
    }
    EXPECT_TRUE(restarted);
    // The loop reuses its player. A restart that launched another would leave two in the list.
    EXPECT_EQ(cinematics->getCutscenePlayers().getCount(), 1);

    // The world going takes the players out of the lists.
    gcoGameEvent gone;
    // The event is handed straight to the manager while the level is still loaded. The looping
    // player would not end by itself, so the empty list afterwards is the work of this handler.
    gone.kind = gcoGameEventKind::LEVEL;
    gone.code = 8;
    cinematics->onGameEvent(&gone);
    EXPECT_TRUE(cinematics->getCutscenePlayers().isEmpty());
}

// The command is run through its registered definition, as a script would reach it, and not by
// calling the manager. Its result says that the command was carried out, not that a cutscene
// started.
TEST_F(pciCinematicManagerTest, TheLaunchCommandPlaysForItsSubjectAndSucceedsEvenWhenRefused)
{
    auto* command = static_cast<pliComAction_LaunchCutscene*>(
        gliLibInstanciableElt::create(pliComAction_LaunchCutscene::getStaticMetadata()));
    ASSERT_NE(command, nullptr);
    command->name.assign("birds.pgz");
    // Looping keeps the first player alive, so the count of 1 after the second execution can only
    // mean that the refused launch added nothing.
    command->loop = true;
    gcoGameObject* hero = host.scene().getGameObject(world->getHandle(), "Hero");
    const pliCommandContext context(world, gcoInstanceAs<gcoGameActor>(hero), nullptr);
    const pliCommandActionLibItemDefinition* record = pliCommandActionLibItem::getDefinition(command);
    // The record is found from the command object, and both it and its execute callback may be
    // null, so they are checked before the call.
    ASSERT_TRUE(record && record->execute);

    EXPECT_TRUE(record->execute(command, context));
    ASSERT_EQ(cinematics->getCutscenePlayers().getCount(), 1);
    const gciGAcCutscenePlayer* player = cinematics->getCutscenePlayers()[0];
    // The subject of the command context arrives in the player's settings as the launching actor.
    // The same hero object is expected, not just one of the same name.
    EXPECT_EQ(player->getSettings().launchingActor, hero);
    EXPECT_TRUE(player->isLooping());

    // With cinematics disabled the launch is refused, yet execute still returns true, so a script
    // is not held up by a cutscene that could not play.
    cinematics->setCinematicsDisabled(true);
    EXPECT_TRUE(record->execute(command, context));
    EXPECT_EQ(cinematics->getCutscenePlayers().getCount(), 1);
    cinematics->setCinematicsDisabled(false);
    // The command was created through the library's factory, so it goes back through the matching
    // destroy and not through delete.
    gliLibInstanciableElt::destroy(command);
}

// First checks that a well-formed archive was read into its cutscene with the right length and
// type, then tries two malformed ones and looks for the cause in the host's last error.
TEST_F(pciCinematicManagerTest, ALevelWithACutsceneItCannotReadDoesNotLoad)
{
    const gciCutscene* story = gcoInstanceAs<gciCutscene>(
        host.scene().getObjectOfHandle(host.scene().findObjectByNameInWorld(world, "story.pgz")));
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->getGlobalEndTime(), 1.0f);
    EXPECT_EQ(story->getCutsceneType(), gciCutscene::CINEMATIC);

    // The archive announces two handle infos and then ends, so reading runs out of entries. The
    // level after it fails differently: its count is an array where a number is expected.
    host.worlds().addLevel("broken.zle", R"({"level": "broken.zle", "objects": [],
        "cutscenes": [{"name": "a.pgz", "archive": [["HandleInfos", 2]]}]})");
    host.worlds().addLevel("bad.zle", R"({"level": "bad.zle", "objects": [],
        "cutscenes": [{"name": "a.pgz", "archive": [["HandleInfos", [1]]]}]})");
    for (const char* level : {"broken.zle", "bad.zle"})
    {
        bool done = true;
        pmaSessionManager::getInstance()->requestLoadLevel(level, nullptr, &done, true);
        framesUntil([&] { return done; });
        // The message is searched for the word cutscene, so that a load failing for some unrelated
        // reason does not pass as the expected refusal.
        EXPECT_NE(host.worlds().lastError().find("cutscene"), std::string::npos) << host.worlds().lastError();
    }
}

// A staged and a trade dialogue of one line each.
const char* const kCinematicDialogs = R"({
  "library": "library_dialog.zli",
  "pliDialogLibrary": { "characters": { "Guard": { "dialogs": {
    "Talk": { "childNodes": [ { "$type": "pliDialogNodeText", "text": "#G_HI", "text_sample": "", "speaker": "Guard" } ] },
    "Trade": { "description": { "dialogType": "TRADE" },
      "childNodes": [ { "$type": "pliDialogNodeText", "text": "#G_BUY", "text_sample": "", "speaker": "Guard" } ] }
  } } } }
})";

// The refusals come first, while story.pgz holds the game, and the accepted dialogue comes later
// on an idle manager. Between them both player lists are drained and the type is back at 1, so
// that the second half shows a switch made by the dialogue itself.
TEST_F(pciCinematicManagerTest, AStagedDialogueWaitsForStoryCutscenesAndHoldsTheGameTypeWhileItRuns)
{
    // In this library Talk gives no dialog type and behaves as the staged dialogue, while Trade is
    // marked TRADE. That difference decides which of them is refused below.
    ASSERT_NO_FATAL_FAILURE(loadLibrary(kCinematicDialogs));
    auto* hero = gcoInstanceAs<gcoGameActor>(host.scene().getGameObject(world->getHandle(), "Hero"));

    // No dialogue called Nobody exists for Guard, so this null comes from the failed lookup.
    // Nothing is playing yet that could refuse it.
    EXPECT_EQ(cinematics->playDialog(world, hero, "Guard", "Nobody", false, -1.0f, false), nullptr);
    ASSERT_NE(play("story.pgz"), nullptr);
    EXPECT_EQ(cinematics->playDialog(world, hero, "Guard", "Talk", false, -1.0f, false), nullptr);
    // A trade is accepted beside the same story cutscene that has just refused Talk, so the rule
    // depends on the dialogue's type and not on dialogues as such.
    pciGacDialogPlayer* trade = cinematics->playDialog(world, hero, "Guard", "Trade", false, -1.0f, false);
    ASSERT_NE(trade, nullptr);
    EXPECT_EQ(trade->getLauncher(), hero);
    framesUntil([&] { return cinematics->getCutscenePlayers().isEmpty() && cinematics->getDialogPlayers().isEmpty(); },
                200);
    ASSERT_TRUE(cinematics->getDialogPlayers().isEmpty());
    step();
    ASSERT_EQ(pmaGameStateManager::getGameType(world), 1);

    // This is the same call that returned null earlier. It succeeds now because the story cutscene
    // has gone and the type is back at 1.
    pciGacDialogPlayer* talk = cinematics->playDialog(world, hero, "Guard", "Talk", false, -1.0f, false);
    ASSERT_NE(talk, nullptr);
    EXPECT_TRUE(cinematics->hasSwitchedGameType());
    EXPECT_TRUE(cinematics->isStoryCinematicActive());
    EXPECT_EQ(cinematics->findDialogPlayerOfType(0), talk);
    const char* character = nullptr;
    const char* dialog = nullptr;
    const char* cutscene = nullptr;
    // What plays of a type is asked of the cutscenes first.
    EXPECT_FALSE(cinematics->getCinematicInfo(0, &character, &dialog, &cutscene));
    // A story cutscene launched before the switch has run keeps the token
    // the dialogue took.
    const int32_t token = cinematics->getCinematicToken();
    // Normally a staged dialogue and a story cutscene each take the cinematic type. Here the
    // dialogue already holds the token, so a second one taken by the cutscene would change the
    // value compared below.
    ASSERT_NE(play("story.pgz"), nullptr);
    EXPECT_EQ(cinematics->getCinematicToken(), token);
    // The same query returned false a moment ago with only the dialogue playing. With a cutscene
    // of type 0 in place it succeeds and fills in the dialogue's names as well.
    EXPECT_TRUE(cinematics->getCinematicInfo(0, &character, &dialog, &cutscene));
    EXPECT_STREQ(character, "Guard");
    EXPECT_STREQ(dialog, "Talk");
    EXPECT_STREQ(cutscene, "story.pgz");
    step();
    EXPECT_EQ(pmaGameStateManager::getGameType(world), 4);
    // Stopping marks the players as ended, and their removal takes further frames, so both lists
    // are awaited before the release of the type is checked.
    cinematics->stopWorldCinematics(world);
    framesUntil([&] { return cinematics->getCutscenePlayers().isEmpty() && cinematics->getDialogPlayers().isEmpty(); },
                200);
    EXPECT_TRUE(cinematics->getDialogPlayers().isEmpty());
    EXPECT_FALSE(cinematics->hasSwitchedGameType());
    step();
    EXPECT_EQ(pmaGameStateManager::getGameType(world), 1);
}

// Runs the same trade twice, one after the other, and compares where the walker kept its character
// name. An equal address means that the room lent to the first walker came back and was lent
// again.
TEST_F(pciCinematicManagerTest, DialogueWalkersWriteIntoRoomTheManagerLendsAndTakesBack)
{
    ASSERT_NO_FATAL_FAILURE(loadLibrary(kCinematicDialogs));
    auto* hero = gcoInstanceAs<gcoGameActor>(host.scene().getGameObject(world->getHandle(), "Hero"));

    const char* names[2] = {};
    for (const char*& name : names)
    {
        pciGacDialogPlayer* trade = cinematics->playDialog(world, hero, "Guard", "Trade", false, -1.0f, false);
        ASSERT_NE(trade, nullptr);
        const pciDialogNodeWalker& walker = trade->getNodeWalker();
        EXPECT_STREQ(walker.getCharacterName(), "Guard");
        EXPECT_STREQ(walker.getDialogName(), "Trade");
        // Only the address is kept. The room goes back when the dialogue ends, so after the loop
        // the stored pointers are compared and never read through.
        name = walker.getCharacterName();
        const ZendelHost::BlockInfo* block = memory().find(name);
        ASSERT_NE(block, nullptr);
        // The name Guard needs six bytes with its terminator, so a block above 64 cannot have been
        // cut to fit it.
        EXPECT_GT(block->size, 64u) << "the room made when the level was entered, not an exact copy";
        framesUntil([&] { return cinematics->getDialogPlayers().isEmpty(); }, 200);
        ASSERT_TRUE(cinematics->getDialogPlayers().isEmpty());
    }
    EXPECT_EQ(names[0], names[1]) << "the first dialogue's walker gave its room back";
}

// Works like the walker test, but for the list of bound objects: the address of its storage is
// noted in one playback and expected again in the next.
TEST_F(pciCinematicManagerTest, PlayersBindIntoRoomTheManagerLendsAndTakesBackWhenTheyGo)
{
    const void* rooms[2] = {};
    for (const void*& room : rooms)
    {
        gciGAcCutscenePlayer* player = play("hero.pgz");
        ASSERT_NE(player, nullptr);
        // The list is examined after a frame so that the player has bound its objects by then.
        step();
        const auto& bound = player->getBoundObjects();
        // hero.pgz has one handle, so a capacity of at least 32 cannot come from a list sized to
        // its content, while the count still has to match the handles exactly.
        EXPECT_GE(bound.getCapacity(), 32) << "the room made when the level was entered, not an exact list";
        EXPECT_EQ(bound.getCount(), player->getCutscene()->getHandleCount());
        room = bound.begin();
        framesUntil([&] { return cinematics->getCutscenePlayers().isEmpty(); });
        ASSERT_TRUE(cinematics->getCutscenePlayers().isEmpty());
    }
    EXPECT_EQ(rooms[0], rooms[1]) << "the first player gave its room back";
}

// Compares the number of spare blocks before and after a launch. One player started means one
// spare fewer, 2 to 1, and the block's recorded source tells where it was allocated.
TEST_F(pciCinematicManagerTest, PlayersAreMadeInBlocksTheManagerMadeReadyWithTheLevel)
{
    // Entering the level made two players of each kind and two masters;
    // a player takes one of those blocks, made anew around its engine object.
    gciPlayerSpares& spares = cinematics->getPlayerSpares();
    const gcoGameObjectDefinition* playerClass = &pciGAcCutscenePlayer::s_classDefinition;
    EXPECT_EQ(spares.countOf(playerClass), 2);
    EXPECT_EQ(spares.countOf(&pciGacDialogPlayer::s_classDefinition), 2);
    EXPECT_EQ(spares.countOf(&gciGacCutMaster::s_classDefinition), 2);
    gciGAcCutscenePlayer* player = play("hero.pgz");
    ASSERT_NE(player, nullptr);
    const ZendelHost::BlockInfo* info = memory().find(player);
    ASSERT_NE(info, nullptr);
    // The source path belongs to the allocation and not to the launch, so finding the manager's
    // here shows that the player sits in one of its prepared blocks.
    EXPECT_EQ(info->sourcePath, "PlayCinematic\\pciCinematicManager");
    EXPECT_EQ(spares.countOf(playerClass), 1);
    // A spare block carries nothing of a live player. The label and the engine object show that
    // the player was fully constructed in it, and the binding after the next step shows that it
    // works.
    EXPECT_GT(player->getLabel().len(), 0u);
    EXPECT_NE(player->getEngineObject(), nullptr);
    step();
    EXPECT_EQ(player->getBoundObjects().getCount(), player->getCutscene()->getHandleCount());
}

// A line's cutscene is found by name: the line text #G_HI followed by _cutscene_auto. The dialogue
// library has two lines, #G_HI and #G_BUY, and the inn holds a cutscene for the first, so one is
// counted.
TEST_F(pciCinematicManagerTest, TheBlocksOfALevelsLineCutscenesAreMadeReadyWhenItIsEntered)
{
    // The library has to be loaded before the inn is entered, because the spares are counted and
    // made on entry from the lines known at that moment.
    ASSERT_NO_FATAL_FAILURE(loadLibrary(kCinematicDialogs));
    EXPECT_EQ(pciCinematicManager::countLineCutscenes(world).lines, 0) << "the castle has no line cutscene";

    // An inn holding the (empty) cutscene of one line; the other line has none.
    host.worlds().addLevel("inn.zle", R"({"level": "inn.zle", "objects": [
        {"name": "GameState", "class": "Dummy", "gameClass": "GameState"}],
      "cutscenes": [)" + cinematicCutscene("#G_HI_cutscene_auto", "Cinematic", 0.0f) +
                                          "]}");
    bool done = true;
    pmaSessionManager::getInstance()->requestLoadLevel("inn.zle", nullptr, &done, true);
    framesUntil([&] { return done; });
    ASSERT_TRUE(done);
    // The castle's world was replaced by this load, so the fixture's pointer is renewed before the
    // count is taken.
    world = host.getCurrentWorld();
    const pciCinematicManager::LineCutscenes lines = pciCinematicManager::countLineCutscenes(world);
    EXPECT_EQ(lines.lines, 1);
    EXPECT_EQ(lines.following, 0);
    const gciPlayerSpares& spares = cinematics->getPlayerSpares();
    // These amounts are for the single line cutscene counted above: three handle infos, one start
    // key, one sentence key and one list room.
    EXPECT_EQ(spares.countOf(&gciHandleInfo::s_classDefinition), 3);
    EXPECT_EQ(spares.countOf(&gciKeyActStartNode::s_classDefinition), 1);
    EXPECT_EQ(spares.countOf(&gciKeyActPlaySentence::s_classDefinition), 1);
    EXPECT_EQ(spares.countListRooms(), 1);
}

// Sets a property of the manager through its table (type of the value as registered).
template <typename Value> bool setCinematicProperty(pciCinematicManager* manager, const char* name, Value value)
{
    // Returns false when the property does not exist or has no setter. Otherwise the result is the
    // setter's own.
    const gcoPropertyDescriptor* descriptor =
        gcoGameObjectDefinition::findProperty(&pciCinematicManager::s_classDefinition, name);
    // The setter takes the address of a base-class pointer, so the manager is first stored in a
    // local of exactly that type. A pciCinematicManager** would not convert.
    gcoGameObject* object = manager;
    if (!descriptor || !descriptor->value.setter)
        return false;
    // Text setters receive the string pointer itself, other setters the address of a value. The
    // callback is cast to the signature chosen by Value, so the argument's type must match the
    // registered one: "birds" deduces const char* and true deduces bool, but a plain 1 would
    // deduce int and call a float setter wrongly.
    if constexpr (std::is_same_v<Value, const char*>)
        return gcoPropertyEnumInfo::callbackAs<bool (*)(gcoGameObject**, const char*, int32_t)>(
            descriptor->value.setter)(&object, value, 0);
    else
        return gcoPropertyEnumInfo::callbackAs<gcoPropertySetter<Value>>(descriptor->value.setter)(&object, &value, 0);
}

// Drives the manager solely through its property table, in the order a menu user needs: name and
// loop first, then launch, since the launch uses what has been set by then.
TEST_F(pciCinematicManagerTest, TheDebugMenuLaunchesAndStopsACutscene)
{
    // No name has been entered yet. The setter still reports success, but there is nothing to
    // launch and the player list stays empty.
    ASSERT_TRUE(setCinematicProperty(cinematics, "CUTSCENE\\LaunchCutscene", true));
    EXPECT_TRUE(cinematics->getCutscenePlayers().isEmpty());
    // The menu's name gets the cutscene file's extension.
    ASSERT_TRUE(setCinematicProperty(cinematics, "CUTSCENE\\CutsceneName", "birds"));
    ASSERT_TRUE(setCinematicProperty(cinematics, "CUTSCENE\\CutsceneLoop", true));
    ASSERT_TRUE(setCinematicProperty(cinematics, "CUTSCENE\\LaunchCutscene", true));
    ASSERT_EQ(cinematics->getCutscenePlayers().getCount(), 1);
    gciGAcCutscenePlayer* player = cinematics->getCutscenePlayers()[0];
    EXPECT_TRUE(player->isLooping());
    const std::vector<std::string>& loads = host.resources().immediateLoads();
    // The menu was given birds, and the host is asked for birds.pgz at once, so this shows both
    // the added extension and the immediate load.
    EXPECT_NE(std::find(loads.begin(), loads.end(), "birds.pgz"), loads.end());
    step();
    ASSERT_TRUE(setCinematicProperty(cinematics, "CUTSCENE\\StopCutscene", true));
    // Stopping changes the player's state within the setter call. A looping player would otherwise
    // go on indefinitely.
    EXPECT_EQ(player->getState(), gciGAcCutscenePlayer::END_REACHED);

    const gcoPropertyDescriptor* launch =
        gcoGameObjectDefinition::findProperty(&pciCinematicManager::s_classDefinition, "CUTSCENE\\LaunchCutscene");
    // Starts as true so that the false expected below must have been written by the getter.
    // Launching is an action, and reading the property does not give back the true that was set.
    bool value = true;
    gcoGameObject* object = cinematics;
    ASSERT_TRUE(gcoPropertyEnumInfo::callbackAs<gcoPropertyGetter<bool>>(launch->value.getter)(&value, &object, 0));
    EXPECT_FALSE(value);
    ASSERT_TRUE(setCinematicProperty(cinematics, "CINEMATIC\\PostProcessEnabled", false));
    EXPECT_FALSE(cinematics->isPostProcessEnabled());
}

// The master is placed twice: at launch, on the actor's position of that moment, and again in the
// late refresh. Moving the hero in between tells the two apart, 5 against -2 on the x axis.
TEST_F(pciCinematicManagerTest, APlacedCutscenesMasterSnapsToItsActorAfterTheCameraUpdate)
{
    auto* hero = gcoInstanceAs<gcoGameActor>(host.scene().getGameObject(world->getHandle(), "Hero"));
    ASSERT_NE(hero, nullptr);
    hero->setPosition(CommonCore::zdVec3(5.0f, 6.0f, 0.0f));
    pciCutscenePlacement onHero;
    onHero.kind = pciCutscenePlacement::ON_ACTOR;
    onHero.actor = hero;
    gciGAcCutscenePlayer* player =
        cinematics->playCutscene(world, "placed.pgz", pciCutscenePlayParams(hero, false, onHero, 1.0f));
    ASSERT_NE(player, nullptr);
    gciGacCutMaster* master = player->getMaster();
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->getPosition().x, 5.0f);
    EXPECT_STREQ(master->getAnchorName(), "Hero");
    EXPECT_TRUE(master->isAnchorPending());

    hero->setPosition(CommonCore::zdVec3(-2.0f, 1.0f, 0.0f));
    // The late refresh is called directly, with no step before it, so nothing else in the frame
    // can be what moves the master or clears the pending anchor.
    cinematics->lateRefresh(&frame, world);
    EXPECT_FALSE(master->isAnchorPending());
    EXPECT_EQ(master->getPosition().x, -2.0f);
    EXPECT_EQ(master->getPosition().y, 1.0f);

    // The master goes with its player.
    ASSERT_NE(host.scene().findObjectByNameInWorld(world, "Master"), 0u);
    framesUntil([&] { return cinematics->getCutscenePlayers().isEmpty(); });
    EXPECT_EQ(host.scene().findObjectByNameInWorld(world, "Master"), 0u);
}

// Takes the cutscene away from a running player and returns it, then checks that the player
// rebinds to what it had. The same master pointer and an unchanged number of scene objects rule
// out a second master.
TEST_F(pciCinematicManagerTest, APlayerSuspendedWhileItsCutsceneIsEditedKeepsItsMaster)
{
    gciGAcCutscenePlayer* player = cinematics->playCutscene(world, "placed.pgz", pciCutscenePlayParams());
    ASSERT_NE(player, nullptr);
    step();
    gciGacCutMaster* master = player->getMaster();
    ASSERT_NE(master, nullptr);
    // Counted after the first frame, when the player and its master already exist, so that a
    // master created by the rebinding would raise the number by at least one.
    const size_t objects = host.scene().objectCount();

    // The editor takes the cutscene, then gives it back: the player binds
    // again to the master it made, making no second one.
    player->getCutscene()->setEditedBy(true, 1234);
    // The player notices the change of editing state while it is updated, so a frame has to pass
    // both after the cutscene is taken and after it is returned.
    step();
    EXPECT_TRUE(player->isSuspended());
    player->getCutscene()->setEditedBy(false, 0);
    step();
    EXPECT_FALSE(player->isSuspended());
    EXPECT_EQ(player->getMaster(), master);
    EXPECT_EQ(host.scene().objectCount(), objects);
    // Handles are counted from zero: 0 is the engine object named Master and 1 the CutMaster game
    // object attached to it.
    EXPECT_EQ(player->getGameObjectOfHandle(1), master);

    // After the rebinding the player must still count the master as its own. The cutscene then
    // runs out and the master goes with the player, as without the interruption.
    framesUntil([&] { return cinematics->getCutscenePlayers().isEmpty(); });
    EXPECT_EQ(host.scene().findObjectByNameInWorld(world, "Master"), 0u);
}

// The host's editor and tools reach the cinematics through the game
// interface: the editing lock, a player of their own bound to a cutscene and
// driven by play modes, what plays of a type, and the stop of a world's
// story cutscenes.
TEST_F(pciCinematicManagerTest, TheGameInterfaceEditsBindsAndDrivesCutscenePlayers)
{
    // Entering the editing mode holds the game at type 4 and refuses launches, though no cutscene
    // is playing. Leaving it brings type 1 back, after a frame in both cases.
    game_interface.enterCutsceneEditing(world);
    step();
    EXPECT_EQ(pmaGameStateManager::getGameType(world), 4);
    EXPECT_EQ(play("story.pgz"), nullptr);
    game_interface.leaveCutsceneEditing(world);
    step();
    EXPECT_EQ(pmaGameStateManager::getGameType(world), 1);

    gcoGameObject* cutscene = host.scene().getObjectOfHandle(host.scene().findObjectByNameInWorld(world, "birds.pgz"));
    // This engine object is created by the tool and not by a launch, so the player bound to it
    // never enters the manager's list, as checked further down.
    const Zendel::zdiHandle engine = host.cutscenes().createPlayerObject(world, "CutscenePlayer", "ToolPlayer");
    ASSERT_NE(engine, 0u);
    gcoGameObject* bound = nullptr;
    game_interface.bindCutsceneToEngineObject(&bound, engine, cutscene);
    ASSERT_NE(bound, nullptr);
    gcoGameObject* held = nullptr;
    game_interface.getPlayerCutscene(&held, bound);
    EXPECT_EQ(held, cutscene);
    // A player is passed where a cutscene is expected. The variable still holds the cutscene from
    // the query before, so the null shows that the call wrote a refusal and did not just return.
    game_interface.bindCutsceneToEngineObject(&held, engine, bound);
    EXPECT_EQ(held, nullptr);

    game_interface.setCutscenePlayMode(bound, 0);
    step();
    step();
    EXPECT_EQ(game_interface.getCutscenePlayState(bound), 0);
    // Pausing is the editor's: the game's player goes on.
    game_interface.setCutscenePlayMode(bound, 1);
    EXPECT_EQ(game_interface.getCutscenePlayState(bound), 0);
    game_interface.setCutscenePlayMode(bound, 2);
    step();
    EXPECT_EQ(game_interface.getCutscenePlayState(bound), 2);
    EXPECT_TRUE(gcoInstanceAs<gciGAcCutscenePlayer>(bound)->isFinished());
    // Not the manager's: it stays until its world goes.
    EXPECT_TRUE(cinematics->getCutscenePlayers().isEmpty());

    ASSERT_NE(play("chase.pgz"), nullptr);
    // Filled with text beforehand, so that a null afterwards must have been written. chase.pgz
    // plays without a dialogue, which leaves the character and dialogue names null and fills only
    // the cutscene's.
    const char* names[3] = {"x", "x", "x"};
    EXPECT_TRUE(game_interface.getCinematicSlot(1, &names[0], &names[1], &names[2]));
    EXPECT_EQ(names[0], nullptr);
    EXPECT_EQ(names[1], nullptr);
    EXPECT_STREQ(names[2], "chase.pgz");
    // Slots follow the cutscene type: chase.pgz is FreeCam and answers in slot 1, while slot 0,
    // for Cinematic, has nothing playing.
    EXPECT_FALSE(game_interface.getCinematicSlot(0, &names[0], &names[1], &names[2]));
    game_interface.stopWorldCinematics(world);
    // The stop marks the player at once but leaves it in the list, so it can still be read here.
    // Removal is left to a later update.
    EXPECT_EQ(cinematics->getCutscenePlayers()[0]->getState(), gciGAcCutscenePlayer::END_REACHED);
}
} // namespace

// The fixture lives in the unnamed namespace, whose names remain visible in the rest of this file,
// so tests outside it can still use it.
TEST_F(pciCinematicManagerTest, AStoryCutsceneOpensWithACutAndItsCharactersDropWhatTheyDo)
{
    auto* hero = static_cast<ZendelHost::EngineObject*>(host.scene().findObjectByName(world, "Hero"));
    ASSERT_NE(hero, nullptr);
    hero->setSubObject(4, 777); // the animation part that hears of cuts
    gciGAcCutscenePlayer* player = play("hero.pgz");
    ASSERT_NE(player, nullptr);
    const gciTrackPostProcessorSet& set = player->getPostProcessors();
    // The set is held by reference and grows with the player: one processor right after the
    // launch, three after the first frame. The indexes below depend on that joining order.
    ASSERT_EQ(set.getCount(), 1) << "the init-cinematic one, made when the game switched";
    EXPECT_STREQ(set.get(0)->getClassName(), "PlayInitCinematicPostProcessor");
    step();
    // Started: the character positions and the cuts join, in that order.
    ASSERT_EQ(set.getCount(), 3);
    EXPECT_STREQ(set.get(1)->getClassName(), "ChaPositionPostProcessor");
    EXPECT_STREQ(set.get(2)->getClassName(), "PlayCamPostProcessor");
    EXPECT_EQ(static_cast<const gciInitCinematicPostProcessor*>(set.get(0))->getActivationCount(), 1);
    EXPECT_EQ(std::count(host.animation().cameraCuts().begin(), host.animation().cameraCuts().end(), 777u), 1)
        << "told once, in the first frame";
    // A second frame of the same playback must not report the cut again, so the count for part 777
    // has to stay at 1.
    step();
    EXPECT_EQ(std::count(host.animation().cameraCuts().begin(), host.animation().cameraCuts().end(), 777u), 1);

    // Post-processing switched off: the next playback routes nothing.
    framesUntil([&] { return cinematics->getCutscenePlayers().isEmpty(); });
    // Switched off between two playbacks and before the launch, so that the second player never
    // gets its processors.
    cinematics->setPostProcessEnabled(false);
    player = play("hero.pgz");
    ASSERT_NE(player, nullptr);
    step();
    // The search also finds derived classes, so asking for the base class covers the three kinds
    // seen above in one lookup.
    EXPECT_EQ(player->getPostProcessors().findByClass(&gciTrackPostProcessor::s_classDefinition), nullptr);
    // The count still includes the cut of the first playback. Staying at 1 means that the second
    // one added none.
    EXPECT_EQ(std::count(host.animation().cameraCuts().begin(), host.animation().cameraCuts().end(), 777u), 1);
    cinematics->setPostProcessEnabled(true);
}

// Plays the same cutscene twice and checks two things that could be confused: the memory is the
// same in both playbacks, but the objects in it are newly made. Spares go from 2 to 1 during a
// playback and back to 2 after it.
TEST_F(pciCinematicManagerTest, PlaybacksTakeFreshPostProcessorsInBlocksTheManagerKeeps)
{
    // Entering the level made two players' post-processors ready.
    gciPlayerSpares& spares = cinematics->getPlayerSpares();
    const gcoGameObjectDefinition* classes[] = {&pciInitCinematicPostProcessor::s_classDefinition,
                                                &pciChaPositionPostProcessor::s_classDefinition,
                                                &pciCamPostProcessor::s_classDefinition};
    // Checks the same number of spares for the three classes and names the class that differs.
    auto kept = [&](int32_t each)
    {
        for (const gcoGameObjectDefinition* processorClass : classes)
            EXPECT_EQ(spares.countOf(processorClass), each) << processorClass->getName();
    };
    kept(2);
    std::vector<const void*> first;
    for (int playback = 0; playback < 2; ++playback)
    {
        SCOPED_TRACE(playback);
        gciGAcCutscenePlayer* player = play("hero.pgz");
        ASSERT_NE(player, nullptr);
        step();
        const gciTrackPostProcessorSet& set = player->getPostProcessors();
        ASSERT_EQ(set.getCount(), 3);
        kept(1);
        std::vector<const void*> blocks;
        for (int32_t i = 0; i < set.getCount(); ++i)
            blocks.push_back(set.get(i));
        for (const void* block : blocks)
        {
            const ZendelHost::BlockInfo* info = memory().find(block);
            ASSERT_NE(info, nullptr);
            EXPECT_EQ(info->sourcePath, "PlayCinematic\\pciCinematicManager") << "made when the level was entered";
        }
        if (playback == 0)
            first = blocks;
        else
            EXPECT_EQ(std::set<const void*>(blocks.begin(), blocks.end()),
                      std::set<const void*>(first.begin(), first.end()));
        // Each playback's are new: the init-cinematic one activated once, one cut requested.
        EXPECT_EQ(static_cast<const gciInitCinematicPostProcessor*>(set.get(0))->getActivationCount(), 1);
        const auto* cuts =
            static_cast<const gciCamPostProcessor*>(set.findByClass(&gciCamPostProcessor::s_classDefinition));
        ASSERT_NE(cuts, nullptr);
        EXPECT_EQ(cuts->getCutCount(), 1);
        // Waiting for type 1 as well matters for the second round: the init-cinematic processor is
        // made when the game switches, and a launch while the type is still 4 would not switch.
        framesUntil(
            [&] { return cinematics->getCutscenePlayers().isEmpty() && pmaGameStateManager::getGameType(world) == 1; });
        SCOPED_TRACE("given back at the end");
        kept(2);
    }
}

// Feeds the position processor by hand with two keys at 0.5 s to show which of them lifts the
// character: a step key that is crossed in the frame, once, however often it is reported.
TEST_F(pciCinematicManagerTest, ACharacterSnappedByAStepKeyIsLiftedOnceAFrame)
{
    auto* hero = static_cast<ZendelHost::EngineObject*>(host.scene().findObjectByName(world, "Hero"));
    ASSERT_NE(hero, nullptr);
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(hero->getGameObject());
    ASSERT_NE(character, nullptr);
    ASSERT_NE(character->getMovementController(), nullptr);
    ASSERT_NE(character->getMovementController()->getBody(), 0u) << "the physics sets it down";
    gciGAcCutscenePlayer* player = play("hero.pgz");
    ASSERT_NE(player, nullptr);
    step();
    auto* positions = static_cast<pciChaPositionPostProcessor*>(
        player->getPostProcessors().findByClass(&pciChaPositionPostProcessor::s_classDefinition));
    ASSERT_NE(positions, nullptr);
    auto* snap = static_cast<gciKeyInterpFloat3*>(gciKeyInterpFloat3::create());
    auto* glide = static_cast<gciKeyInterpFloat3*>(gciKeyInterpFloat3::create());
    snap->Time = 0.5f;
    glide->Time = 0.5f;
    // This key interpolates and so does not count as a snap. The other keeps the type it was
    // created with, which the processor treats as a step.
    glide->setInterpolationType(2);
    gciKeyPair stepPair;
    stepPair.before = snap;
    gciKeyPair linearPair;
    linearPair.before = glide;
    // A key counts as crossed when the frame ends on it or passes it, not when the frame starts on
    // it. From 0.4 to 0.5 crosses the key at 0.5; from 0.5 to 0.6 does not, so a key on a frame
    // boundary acts in one frame only.
    const float from = 0.4f;
    const float to = 0.5f;
    const float later = 0.6f;
    const auto bound = static_cast<gciBoundObject>(hero->getHandle());
    const float z = character->getPosition().z;
    positions->processTrack(player, nullptr, 0, bound, linearPair, &from, &to); // not a snap
    positions->processTrack(player, nullptr, 0, bound, stepPair, &to, &later);  // not crossed
    // Neither of the two calls registered a snap, so ending the frame leaves the height untouched.
    // That makes z a valid base for the comparison below.
    positions->endFrame(player);
    EXPECT_FLOAT_EQ(character->getPosition().z, z);
    positions->processTrack(player, nullptr, 0, bound, stepPair, &from, &to);
    // The same character and key are reported twice in one frame. The processor keeps the
    // character once, so the height rises by one kLift and not two.
    positions->processTrack(player, nullptr, 0, bound, stepPair, &from, &to);
    EXPECT_EQ(positions->getSnappedCount(), 1);
    positions->endFrame(player);
    EXPECT_FLOAT_EQ(character->getPosition().z, z + pciChaPositionPostProcessor::kLift);
    // Ending the frame also empties the list. Otherwise the character would be lifted again in the
    // next frame without a new key.
    EXPECT_EQ(positions->getSnappedCount(), 0);
    // The keys were created here and belong to no track, so the test destroys them, after the last
    // call that is given a pair pointing at them.
    snap->destroy(gcoGameObject::kDestroyFree);
    glide->destroy(gcoGameObject::kDestroyFree);
}
