// The keys of the cut master's action track in a running game: the music
// cue switches the level music (a jump starts the last cue not reached, a
// rewind stops the music) and the camera-return key tells the game state
// how the game camera comes back, used once when the cutscene ends.
#include "PlayMain/SessionFixture.h"

#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Play/PlayCinematic/pciCutscenePlayParams.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayMain/pmaGameStateManager.h"
#include "Play/PlayMain/pmaMusicManager.h"
#include "Play/PlayMain/pmaSessionManager.h"
#include "hostLibrarySource.h"

#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;
using ZendelTest::SessionTest;

// Tests the keys of the cut master by playing small generated cutscenes and watching the music
// manager and the game state. cue() and cameraReturn() write the fields special to their key,
// key() adds the shared ones, and masterCutscene() wraps the result into a cutscene that SetUp()
// puts into the level before loading it. The tests play a cutscene by name and run frames until
// its time has passed a key. Cue and level names must match this library, while the checks compare
// sound names: the cue Tension is seen as tension.
const char* const kMusic = R"({
  "library": "music_library.zli",
  "pliMusicLibrary": { "levels": { "castle.zle": { "cues": {
    "Tension": { "music": { "bank": "music/castle.pgz", "sound": "tension" } },
    "Dread": { "music": { "bank": "music/castle.pgz", "sound": "dread" } } } } } } })";

std::string key(const std::string& body, int id, float time)
{
    // The archive is a list of pairs in which names such as ObjectType and CurrentId return, so
    // order matters: the key's special fields come first, then the shared ones. The body must come
    // without a trailing comma, as one is added here.
    return body + R"(, ["KeyActionClassVersion", 1], ["Duration", 0.0], ["KeyClassVersion", 2], ["Id", )" +
           std::to_string(id) + R"(], ["Time", )" + std::to_string(time) + "]";
}
std::string cue(const char* name, int id, float time)
{
    return key(R"(["ObjectType", "KeyActSoundCue"], ["KeyActSoundCueClassVersion", 1], ["Cue", ")" + std::string(name) +
                   "\"]",
               id, time);
}
std::string cameraReturn(bool smooth, int id, float time)
{
    return key(R"(["ObjectType", "KeyActCameraGoBehindPlayer"], ["KeyActCameraGoBehindPlayerClassVersion", 1],
        ["GoBehindPlayerSmooth", )" +
                   std::string(smooth ? "true" : "false") + "]",
               id, time);
}

// A story cutscene of two seconds whose cut master carries the keys.
std::string masterCutscene(const std::string& name, const std::vector<std::string>& keys)
{
    // The second handle points at the first, position 0, through EngineResID, and the animated
    // object at the end of the text refers to the second, position 1.
    std::string text = R"({"name": ")" + name + R"(", "archive": [["CutsceneClassVersion", 6],
        ["GlobalStartTime", 0.0], ["GlobalEndTime", 2.0], ["CutsceneType", "Cinematic"], ["HandleInfos", 2],
        ["ObjectType", "HandleInfo"], ["HandleInfoClassVersion", 2], ["HandleType", 1], ["EngineResID", 4294967295],
        ["Str1", "Master"], ["Str2", ""], ["CreateInstance", true], ["ToDestroy", false],
        ["ObjectType", "HandleInfo"], ["HandleInfoClassVersion", 2], ["HandleType", 5], ["EngineResID", 0],
        ["Str1", "Master"], ["Str2", "CutMaster"], ["CreateInstance", true], ["ToDestroy", false],
        ["AnimatedObjects", 1], ["ObjectType", "AnimatedObj"], ["AnimatedObjClassVersion", 2], ["Tracks", 1],
        ["ObjectType", "TrackAction"], ["TrackActionClassVersion", 1], ["TrackClassVersion", 2],
        ["CurrentId", )" +
                       std::to_string(keys.size()) + R"(], ["Keys", )" + std::to_string(keys.size()) + "]";
    // The Keys count above must equal the number of entries added here. CurrentId takes the same
    // number, which fits because callers number their keys from 1: the two music cues have ids 1
    // and 2.
    for (const std::string& k : keys)
        text += ", " + k;
    text += R"(, ["CurrentId", ""], ["ResCutObjectClassVersion", 1], ["ResCutObjID", 4294967295],
        ["SkipInfo", false], ["ResCutObjectClassVersion", 1], ["ResCutObjID", 1]]})";
    return text;
}

class pciMasterKeysTest : public SessionTest
{
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        frame.durations[0] = 0.25f;
        ZendelHost::LibrarySource source;
        std::vector<uint8_t> file;
        ASSERT_TRUE(source.compile(kMusic, "music.json", file)) << source.error();
        libraries = std::make_unique<ZendelHost::LibraryServiceManager>(host.libraries());
        ASSERT_TRUE(libraries->loadLibraryImage(file.data(), uint32_t(file.size())));
        host.worlds().addLevel("castle.zle", R"({"level": "castle.zle", "objects": [
            {"name": "GameState", "class": "Dummy", "gameClass": "GameState"}],
          "cutscenes": [)" + masterCutscene("music.pgz", {cue("Tension", 1, 0.2f), cue("Dread", 2, 0.6f)}) +
                                                 "," + masterCutscene("snap.pgz", {cameraReturn(false, 1, 0.2f)}) +
                                                 "," + masterCutscene("glide.pgz", {cameraReturn(true, 1, 0.2f)}) +
                                                 "]}");
        bool done = true;
        pmaSessionManager::getInstance()->requestLoadLevel("castle.zle", nullptr, &done, true);
        framesUntil([&] { return done; });
        ASSERT_TRUE(done);
        world = host.getCurrentWorld();
        state = pgmGAcGameState::findInWorld(world);
        music = pmaMusicManager::getInstance();
        ASSERT_NE(state, nullptr);
        ASSERT_NE(music, nullptr);
        pmaGameStateManager::getInstance()->requestGameType(1, 0);
        step();
        // Cleared last, so music started by the level load or the change of game type cannot be
        // taken for the work of a cue.
        music->clearCurrentMusic();
    }

    gciGAcCutscenePlayer* play(const char* name)
    {
        return pciCinematicManager::getInstance()->playCutscene(world, name, pciCutscenePlayParams());
    }
    std::string current()
    {
        // A missing id becomes an empty string, which lets the tests compare silence like a sound
        // name.
        const char* id = music->getCurrentMusicId().c_str();
        return id ? id : "";
    }

    Zendel::zdiWorld* world = nullptr;
    pgmGAcGameState* state = nullptr;
    pmaMusicManager* music = nullptr;
};

TEST_F(pciMasterKeysTest, MusicCuesPlayAsCrossedAJumpLeavesTheLastOneAndARewindStops)
{
    gciGAcCutscenePlayer* player = play("music.pgz");
    ASSERT_NE(player, nullptr);
    // In steps of 0.25 s from 0, the first time at or past 0.4 is 0.5: beyond the cue at 0.2,
    // short of the one at 0.6.
    framesUntil([&] { return player->getCurrentTime() >= 0.4f; });
    EXPECT_EQ(current(), "tension");
    framesUntil([&] { return player->getCurrentTime() >= 0.8f; });
    EXPECT_EQ(current(), "dread");
    // The editor's rewind undoes the cues: the music stops.
    player->setEditionMode(gciGAcCutscenePlayer::EDITION_CUTSCENE);
    // The music is checked with no frame in between, so the rewind itself has to stop it. Edition
    // mode is left again before the stop is requested.
    player->rewind();
    EXPECT_EQ(current(), "");
    player->setEditionMode(gciGAcCutscenePlayer::EDITION_NONE);
    player->requestStop();
    framesUntil([&] { return pciCinematicManager::getInstance()->getCutscenePlayers().isEmpty(); });

    // Skipped at once, both cues are jumped over: the later one plays on.
    player = play("music.pgz");
    ASSERT_NE(player, nullptr);
    // No frame has run since play(), so neither the cue at 0.2 s nor the one at 0.6 s has been
    // crossed yet.
    player->requestStop();
    framesUntil([&] { return pciCinematicManager::getInstance()->getCutscenePlayers().isEmpty(); });
    EXPECT_EQ(current(), "dread");
}

TEST_F(pciMasterKeysTest, TheCameraReturnIsDecidedByTheKeyAndUsedOnceWhenTheCutsceneEnds)
{
    struct Case
    {
        const char* cutscene;
        bool smooth;
    };
    for (const Case c : {Case{"glide.pgz", true}, Case{"snap.pgz", false}})
    {
        SCOPED_TRACE(c.cutscene);
        // Starts from the opposite of what the key should set, so the key has to change it:
        // glide.pgz goes from false to true, snap.pgz from true to false.
        state->setCameraFreed(!c.smooth);
        gciGAcCutscenePlayer* player = play(c.cutscene);
        ASSERT_NE(player, nullptr);
        // 0.5 s lies after the key at 0.2 s and before the end at 2 s, so the flag is read once
        // set and before it is used.
        framesUntil([&] { return player->getCurrentTime() >= 0.5f; });
        EXPECT_EQ(state->isCameraFreed(), c.smooth);
        EXPECT_EQ(state->getGameType(), pgmGAcGameState::CUTSCENE);
        // Watches the game state and not the player, which need not outlive its cutscene. Without
        // the CUTSCENE check just above, this wait could be over at once and prove nothing.
        framesUntil([&] { return state->getGameType() != pgmGAcGameState::CUTSCENE; });
        EXPECT_FALSE(state->isCameraFreed()); // used and cleared
    }
}
} // namespace
