// The cinematic manager in a running game: which cutscenes may start next to
// those playing, the cinematic game type taken with the game-state lock and
// given back after the last story cutscene, the camera mode of gameplay
// cutscenes, the frame order that restarts a loop at once, the script
// command that launches a cutscene, and cutscenes loaded with a level.
#include "PlayMain/SessionFixture.h"

#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Play/PlayGame/pgmGAcGameState.h"
#include "Play/PlayLibrary/pliComAction_LaunchCutscene.h"
#include "Play/PlayLibrary/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/pliCommandContext.h"
#include "Play/PlayMain/pmaGameStateManager.h"
#include "Play/PlayMain/pmaSessionManager.h"

#include <string>

namespace
{
using namespace ZendelGame;
using ZendelTest::SessionTest;

// A cutscene of the type, `seconds` long, with no objects: its archive
// entries as a level lists them.
std::string cinematicCutscene(const std::string& name, const char* type, float seconds)
{
    return R"({"name": ")" + name + R"(", "archive": [["CutsceneClassVersion", 6], ["GlobalStartTime", 0.0],
        ["GlobalEndTime", )" +
           std::to_string(seconds) + R"(], ["CutsceneType", ")" + type + R"("], ["HandleInfos", 0],
        ["AnimatedObjects", 0]]})";
}

class pciCinematicManagerTest : public SessionTest
{
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        frame.durations[0] = 0.25f;
        host.worlds().addLevel("castle.zle", R"({"level": "castle.zle", "objects": [
            {"name": "GameState", "class": "Dummy", "gameClass": "GameState"},
            {"name": "Hero", "class": "Dummy", "gameClass": "PlayCharacter"}],
          "cutscenes": [)" + cinematicCutscene("story.pgz", "Cinematic", 1.0f) +
                                                 "," + cinematicCutscene("chase.pgz", "FreeCam", 1.0f) + "," +
                                                 cinematicCutscene("birds.pgz", "Ambiance", 1.0f) + "," +
                                                 cinematicCutscene("cross.pgz", "GamePlay", 1.0f) + "," +
                                                 cinematicCutscene("probe.pgz", "Test", 1.0f) + "]}");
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
        step();
        ASSERT_EQ(pmaGameStateManager::getGameType(world), 1);
    }

    gciGAcCutscenePlayer* play(const char* name, bool loop = false)
    {
        pciCutscenePlayParams params;
        params.Loop = loop;
        return cinematics->playCutscene(world, name, params);
    }
    bool hasPlayerObject(const char* cutscene)
    {
        return host.scene().findObjectByNameInWorld(world, (std::string("Cutscene_player_") + cutscene).c_str()) != 0;
    }

    Zendel::zdiWorld* world = nullptr;
    pciCinematicManager* cinematics = nullptr;
    pmaGameStateManager* gameStates = nullptr;
};

TEST_F(pciCinematicManagerTest, AStoryCutsceneGivesWayOnlyToAmbiances)
{
    // {playing, new one, accepted}
    struct Case
    {
        const char* playing;
        const char* next;
        bool accepted;
    };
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
        ASSERT_TRUE(cinematics->getCutscenePlayers().isEmpty());
    }
    EXPECT_FALSE(hasPlayerObject("story.pgz"));

    // Walking over the level takes no cutscene.
    gameStates->requestGameType(2, 0);
    step();
    EXPECT_TRUE(cinematics->areCinematicsDisabled());
    EXPECT_EQ(play("birds.pgz"), nullptr);
    gameStates->requestGameType(1, 0);
    step();
    EXPECT_FALSE(cinematics->areCinematicsDisabled());
}

TEST_F(pciCinematicManagerTest, AStoryCutsceneHoldsTheCinematicGameTypeUntilItIsRemoved)
{
    gciGAcCutscenePlayer* player = play("story.pgz");
    ASSERT_NE(player, nullptr);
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
    EXPECT_EQ(pmaGameStateManager::getGameType(world), 4);

    const int frames = framesUntil([&] { return cinematics->getCutscenePlayers().isEmpty(); });
    // 1 s at 0.25 s a frame: the end is crossed on the fifth frame of
    // playback and the next update ends the player.
    EXPECT_LE(frames, 6);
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
    step();
    ASSERT_NE(play("chase.pgz"), nullptr);
    EXPECT_FALSE(cinematics->hasSwitchedGameType());
    EXPECT_EQ(gameStates->getCinematicViewMode(), 3);
    framesUntil([&] { return cinematics->getCutscenePlayers().isEmpty(); });
    step();
    EXPECT_EQ(pmaGameStateManager::getGameType(world), 4);
}

TEST_F(pciCinematicManagerTest, AGameplayCutsceneLeavesTheGameTypeAndSetsTheViewModeWhileItRuns)
{
    ASSERT_NE(play("cross.pgz"), nullptr);
    EXPECT_FALSE(cinematics->hasSwitchedGameType());
    EXPECT_EQ(gameStates->getCinematicViewMode(), 1);
    EXPECT_TRUE(cinematics->isCinematicTypePlaying(3));
    step();
    EXPECT_EQ(pmaGameStateManager::getGameType(world), 1);
    framesUntil([&] { return cinematics->getCutscenePlayers().isEmpty(); });
    EXPECT_EQ(gameStates->getCinematicViewMode(), 3);
    EXPECT_FALSE(cinematics->isCinematicTypePlaying(3));
}

TEST_F(pciCinematicManagerTest, ALoopRestartedInAFrameStartsInThatFrame)
{
    gciGAcCutscenePlayer* player = play("birds.pgz", true);
    ASSERT_NE(player, nullptr);
    float last = 0.0f;
    bool restarted = false;
    for (int i = 0; i < 12 && !restarted; ++i)
    {
        step();
        // Between frames it is never left waiting to start.
        ASSERT_NE(player->getState(), gciGAcCutscenePlayer::START_REQUESTED);
        restarted = player->getCurrentTime() < last;
        last = player->getCurrentTime();
    }
    EXPECT_TRUE(restarted);
    EXPECT_EQ(cinematics->getCutscenePlayers().getCount(), 1);

    // The world going takes the players out of the lists.
    gcoGameEvent gone;
    gone.kind = gcoGameEventKind::LEVEL;
    gone.code = 8;
    cinematics->onGameEvent(&gone);
    EXPECT_TRUE(cinematics->getCutscenePlayers().isEmpty());
}

TEST_F(pciCinematicManagerTest, TheLaunchCommandPlaysForItsSubjectAndSucceedsEvenWhenRefused)
{
    auto* command = static_cast<pliComAction_LaunchCutscene*>(
        gliLibInstanciableElt::create(pliComAction_LaunchCutscene::getStaticMetadata()));
    ASSERT_NE(command, nullptr);
    command->name.assign("birds.pgz");
    command->loop = true;
    gcoGameObject* hero = host.scene().getGameObject(world->getHandle(), "Hero");
    const pliCommandContext context(world, gcoInstanceAs<gcoGameActor>(hero), nullptr);
    const pliCommandActionLibItemDefinition* record = pliCommandActionLibItem::getDefinition(command);
    ASSERT_TRUE(record && record->execute);

    EXPECT_TRUE(record->execute(command, context));
    ASSERT_EQ(cinematics->getCutscenePlayers().getCount(), 1);
    const gciGAcCutscenePlayer* player = cinematics->getCutscenePlayers()[0];
    EXPECT_EQ(player->getSettings().launchingActor, hero);
    EXPECT_TRUE(player->isLooping());

    cinematics->setCinematicsDisabled(true);
    EXPECT_TRUE(record->execute(command, context));
    EXPECT_EQ(cinematics->getCutscenePlayers().getCount(), 1);
    cinematics->setCinematicsDisabled(false);
    gliLibInstanciableElt::destroy(command);
}

TEST_F(pciCinematicManagerTest, ALevelWithACutsceneItCannotReadDoesNotLoad)
{
    const gciCutscene* story = gcoInstanceAs<gciCutscene>(
        host.scene().getObjectOfHandle(host.scene().findObjectByNameInWorld(world, "story.pgz")));
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->getGlobalEndTime(), 1.0f);
    EXPECT_EQ(story->getCutsceneType(), gciCutscene::CINEMATIC);

    host.worlds().addLevel("broken.zle", R"({"level": "broken.zle", "objects": [],
        "cutscenes": [{"name": "a.pgz", "archive": [["HandleInfos", 2]]}]})");
    host.worlds().addLevel("bad.zle", R"({"level": "bad.zle", "objects": [],
        "cutscenes": [{"name": "a.pgz", "archive": [["HandleInfos", [1]]]}]})");
    for (const char* level : {"broken.zle", "bad.zle"})
    {
        bool done = true;
        pmaSessionManager::getInstance()->requestLoadLevel(level, nullptr, &done, true);
        framesUntil([&] { return done; });
        EXPECT_NE(host.worlds().lastError().find("cutscene"), std::string::npos) << host.worlds().lastError();
    }
}
} // namespace
