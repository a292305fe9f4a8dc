// The night-and-day cutscenes of a level: launched when the world is
// entered, one looping player per listed file, driven every frame (the sun's
// step track shows the hour even after a jump), sped up, paused and moved to
// an hour through the debug properties, stopped on the world's restart
// request, and their files loaded and collected with the level's resources.
#include "PlayMain/SessionFixture.h"

#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Interfaces/zdiPropertyInterface.h"
#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Play/PlayCinematic/pciNightDayCutsceneManager.h"
#include "Play/PlayMain/pmaGameStateManager.h"
#include "Play/PlayMain/pmaSessionManager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;
using ZendelTest::SessionTest;

// A day of the sun: 60 s, its "Intensity" stepping to 1 at 06:00 (0 s), 2 at
// noon (15 s), 3 at 18:00 (30 s) and 4 at midnight (45 s).
std::string sunDayCutscene(const std::string& name)
{
    std::string keys;
    const float times[] = {0.0f, 15.0f, 30.0f, 45.0f};
    for (int i = 0; i < 4; ++i)
        keys += R"(["ObjectType", "KeyPropertyFloat"], ["KeyPropertyFloatClassVersion", 1], ["Value", )" +
                std::to_string(i + 1) + R"(.0], ["KeyInterpolationClassVersion", 2], ["Interpolation", 1],
            ["KeyExtraDataType", ""], ["KeyClassVersion", 2], ["Id", )" +
                std::to_string(i + 1) + R"(], ["Time", )" + std::to_string(times[i]) + "],";
    return R"({"name": ")" + name + R"(", "archive": [["CutsceneClassVersion", 6], ["GlobalStartTime", 0.0],
        ["GlobalEndTime", 60.0], ["CutsceneType", "Ambiance"], ["HandleInfos", 2],
        ["ObjectType", "HandleInfo"], ["HandleInfoClassVersion", 2], ["HandleType", 1], ["EngineResID", 4294967295],
        ["Str1", "Sun"], ["Str2", ""], ["CreateInstance", false], ["ToDestroy", false],
        ["ObjectType", "HandleInfo"], ["HandleInfoClassVersion", 2], ["HandleType", 3], ["EngineResID", 0],
        ["Str1", "Intensity"], ["Str2", ""], ["CreateInstance", false], ["ToDestroy", false],
        ["AnimatedObjects", 1], ["ObjectType", "AnimatedObj"], ["AnimatedObjClassVersion", 2], ["Tracks", 1],
        ["ObjectType", "TrackInterpolation"], ["TrackInterpolationClassVersion", 3], ["relativeToMaster", "None"],
        ["TrackClassVersion", 2], ["CurrentId", 4], ["Keys", 4], )" +
           keys + R"( ["CurrentId", "KeyPropertyFloat"], ["ResCutObjectClassVersion", 1], ["ResCutObjID", 1],
        ["SkipInfo", false], ["ResCutObjectClassVersion", 1], ["ResCutObjID", 0]]})";
}

class pciNightDayCutsceneManagerTest : public SessionTest
{
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        // Two listed files name the sun's cutscene (one in a folder), one
        // names a cutscene the level does not hold.
        host.worlds().addLevel("valley.zle", R"({"level": "valley.zle", "objects": [
            {"name": "GameState", "class": "Dummy", "gameClass": "GameState"},
            {"name": "Sun", "class": "Light", "parameters": {"Intensity": 0.0}}],
          "nightDayCutscenes": ["day_sun.pgz", "lights/day_sun.pgz", "day_moon.pgz"],
          "cutscenes": [)" + sunDayCutscene("day_sun.pgz") +
                                                 "]}");
        bool done = true;
        pmaSessionManager::getInstance()->requestLoadLevel("valley.zle", nullptr, &done, true);
        framesUntil([&] { return done; });
        ASSERT_TRUE(done);
        world = host.worlds().find(host.worlds().getActiveWorld());
        ASSERT_NE(world, nullptr);
        cinematics = pciCinematicManager::getInstance();
        nightDay = pciNightDayCutsceneManager::getInstance();
        ASSERT_NE(cinematics, nullptr);
        ASSERT_NE(nightDay, nullptr);
        pmaGameStateManager::getInstance()->requestGameType(1, 0);
        frame.durations[0] = 1.0f;
        step();
    }

    float sun()
    {
        float value = -1.0f;
        host.parameters().getFloat(host.scene().find(*world, "Sun")->getId(), "Intensity", &value);
        return value;
    }
    gciGAcCutscenePlayer* sunPlayer() { return pciNightDayCutsceneManager::findPlayerOf("day_sun.pgz"); }
    Zendel::zdiPropertyInterface* properties() { return game_interface.getPropertyInterface(); }

    ZendelHost::World* world = nullptr;
    pciCinematicManager* cinematics = nullptr;
    pciNightDayCutsceneManager* nightDay = nullptr;
};

TEST_F(pciNightDayCutsceneManagerTest, EnteringTheWorldStartsOneLoopingPlayerPerCutscene)
{
    // The two files naming the sun's cutscene share one player; the moon's
    // file has no cutscene in the level and starts nothing.
    ASSERT_EQ(cinematics->getCutscenePlayers().getCount(), 1);
    gciGAcCutscenePlayer* player = sunPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(pciNightDayCutsceneManager::findPlayerOf("lights/day_sun.pgz"), player);
    EXPECT_EQ(pciNightDayCutsceneManager::findPlayerOf("day_moon.pgz"), nullptr);
    EXPECT_TRUE(player->isLooping());
    EXPECT_TRUE(player->isForcingInterpolation());
    EXPECT_EQ(nightDay->getLaunchedWorld(), world);

    // A launch again (the debug reload) finds the player and starts no other.
    ASSERT_TRUE(properties()->setBool(nightDay, "NightDay\\Reload", true));
    EXPECT_FALSE(properties()->getBool(nightDay, "NightDay\\Reload"));
    EXPECT_EQ(cinematics->getCutscenePlayers().getCount(), 1);
}

TEST_F(pciNightDayCutsceneManagerTest, TheDayRunsAtItsLengthAndTheFastestSwitchWins)
{
    gciGAcCutscenePlayer* player = sunPlayer();
    ASSERT_NE(player, nullptr);
    // {day minutes, paused, demo, speed}
    struct Case
    {
        float minutes;
        bool paused, demo;
        float speed;
    } cases[] = {
        {15.0f, false, false, 1.0f / 15.0f},
        {2.0f, false, false, 0.5f},
        {2.0f, true, false, 0.0f},
        {2.0f, true, true, 3.0f},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(properties()->setFloat(nightDay, "NightDay\\Duration", c.minutes));
        ASSERT_TRUE(properties()->setBool(nightDay, "NightDay\\Paused", c.paused));
        ASSERT_TRUE(properties()->setBool(nightDay, "NightDay\\DemoMode", c.demo));
        step();
        const float before = player->getCurrentTime();
        step();
        EXPECT_FLOAT_EQ(player->getCurrentTime() - before, c.speed)
            << c.minutes << " minutes, paused " << c.paused << ", demo " << c.demo;
    }
    // A day of no length is refused: it would stop or reverse the players.
    EXPECT_FALSE(properties()->setFloat(nightDay, "NightDay\\Duration", 0.0f));
    EXPECT_FALSE(properties()->setFloat(nightDay, "NightDay\\Duration", -5.0f));
    EXPECT_FLOAT_EQ(properties()->getFloat(nightDay, "NightDay\\Duration"), 2.0f);
}

TEST_F(pciNightDayCutsceneManagerTest, ASeekMovesThePlayersToTheHourOnceAndTheStepTrackShowsIt)
{
    gciGAcCutscenePlayer* player = sunPlayer();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(properties()->setBool(nightDay, "NightDay\\Paused", true));
    // {seek hour, cutscene time, sun intensity, clock}
    struct Case
    {
        float hour, time, sun, clock;
    } cases[] = {
        {6.0f, 0.0f, 1.0f, 6.0f},   {5.0f, 57.5f, 4.0f, 5.0f}, {12.0f, 15.0f, 2.0f, 12.0f},
        {0.0f, 45.0f, 4.0f, 24.0f}, {30.0f, 0.0f, 1.0f, 6.0f},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(properties()->setFloat(nightDay, "NightDay\\Seek", c.hour));
        step();
        EXPECT_FLOAT_EQ(player->getCurrentTime(), c.time) << "seek to " << c.hour;
        EXPECT_FLOAT_EQ(nightDay->getSeekHour(), -1.0f) << "a seek lasts one update";
        // The next frame drives the player from there: a step key the jump
        // did not cross still shows, as the track applies every frame.
        step();
        EXPECT_FLOAT_EQ(sun(), c.sun) << "seek to " << c.hour;
        EXPECT_FLOAT_EQ(properties()->getFloat(nightDay, "NightDay\\Time"), c.clock) << "seek to " << c.hour;
    }
    // Setting the clock moves the day to that hour, as a seek does.
    ASSERT_TRUE(properties()->setFloat(nightDay, "NightDay\\Time", 18.0f));
    step();
    step();
    EXPECT_FLOAT_EQ(player->getCurrentTime(), 30.0f);
    EXPECT_FLOAT_EQ(sun(), 3.0f);
    EXPECT_FALSE(properties()->setFloat(nightDay, "NightDay\\Time", 25.0f));
}

TEST_F(pciNightDayCutsceneManagerTest, TheClockGoesRoundOnceADay)
{
    ASSERT_TRUE(properties()->setBool(nightDay, "NightDay\\DemoMode", true));
    // A demo day lasts 20 frames of a second; the clock is read each frame.
    std::vector<float> clocks;
    for (int i = 0; i < 21; ++i)
    {
        step();
        clocks.push_back(properties()->getFloat(nightDay, "NightDay\\Time"));
    }
    int wraps = 0;
    for (size_t i = 1; i < clocks.size(); ++i)
    {
        EXPECT_GE(clocks[i], 0.0f);
        EXPECT_LE(clocks[i], 24.0f);
        wraps += clocks[i] < clocks[i - 1];
    }
    // Midnight is the one jump back: the day's end runs on into 06:00.
    EXPECT_EQ(wraps, 1);
    EXPECT_NE(std::find_if(clocks.begin(), clocks.end(), [](float c) { return c > 22.0f; }), clocks.end());
    EXPECT_NE(std::find_if(clocks.begin(), clocks.end(), [](float c) { return c < 2.0f; }), clocks.end());
}

TEST_F(pciNightDayCutsceneManagerTest, ARestartRequestStopsThePlayersUntilTheNextLaunch)
{
    gciGAcCutscenePlayer* player = sunPlayer();
    ASSERT_NE(player, nullptr);
    world->setNightDayRestartRequested(true);
    ASSERT_TRUE(properties()->setFloat(nightDay, "NightDay\\Seek", 12.0f));
    const float hour = nightDay->getCurrentHour();
    step();
    EXPECT_FALSE(world->isNightDayRestartRequested());
    EXPECT_FALSE(world->nightDayCutscenes()[0].active);
    EXPECT_FALSE(world->nightDayCutscenes()[1].active);
    EXPECT_TRUE(world->nightDayCutscenes()[2].active) << "no player of its own";
    EXPECT_FLOAT_EQ(nightDay->getCurrentHour(), hour) << "no player is driven";
    EXPECT_FLOAT_EQ(nightDay->getSeekHour(), -1.0f);
    framesUntil([&] { return cinematics->getCutscenePlayers().isEmpty(); }, 5);
    EXPECT_TRUE(cinematics->getCutscenePlayers().isEmpty()) << "the loop was cleared: the players end";
    step();
    EXPECT_TRUE(cinematics->getCutscenePlayers().isEmpty()) << "nothing starts them again";

    ASSERT_TRUE(properties()->setBool(nightDay, "NightDay\\Reload", true));
    EXPECT_EQ(cinematics->getCutscenePlayers().getCount(), 1);
}

TEST_F(pciNightDayCutsceneManagerTest, LevelEventsLoadAndCollectTheFilesAndLeavingForgetsTheWorld)
{
    gcoGameEvent event;
    event.kind = gcoGameEventKind::LEVEL;
    event.param0 = reinterpret_cast<intptr_t>(static_cast<Zendel::zdiWorld*>(world));
    // The level's resources go to an open load of its context.
    const uint32_t context = host.resources().contexts().create("valley");
    uint32_t load = 0;
    ASSERT_TRUE(host.resources().contexts().beginLoad(&load, context));
    event.param2 = load;
    event.code = 3;
    nightDay->onGameEvent(&event);
    host.resources().contexts().endLoad(load);
    const std::vector<std::string> listed = {"day_sun.pgz", "lights/day_sun.pgz", "day_moon.pgz"};
    ASSERT_NE(host.resources().contexts().find(context), nullptr);
    EXPECT_EQ(host.resources().contexts().find(context)->files, listed);
    host.resources().contexts().release(context);

    // Left, the world is no longer the one a reload starts the day in.
    event.code = 8;
    nightDay->onGameEvent(&event);
    EXPECT_EQ(nightDay->getLaunchedWorld(), nullptr);
    world->setNightDayRestartRequested(true);
    framesUntil([&] { return cinematics->getCutscenePlayers().isEmpty(); }, 5);
    ASSERT_TRUE(cinematics->getCutscenePlayers().isEmpty());
    ASSERT_TRUE(properties()->setBool(nightDay, "NightDay\\Reload", true));
    EXPECT_TRUE(cinematics->getCutscenePlayers().isEmpty());
    // Without a world the frame's pass does nothing.
    nightDay->update(nullptr);
}
} // namespace
