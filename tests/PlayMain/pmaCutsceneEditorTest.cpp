// The host's cutscene editor at work through the game interface, on a level
// the stand-in host loaded: a new cutscene on an editor's player, its master
// and camera, an animated object for a placed prop with the tracks its track
// definitions give, keys that hold the engine's values, keys moved, copied,
// removed and put back, the ranges and timings the editor shows, the
// cutscene saved and read back, and the copy played. Objects of the wrong
// class change nothing, and the kinds the editor shows follow what a handle
// is bound to.
#include "PlayMain/SessionFixture.h"

#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCinematic/gciKey.h"
#include "Game/GameCinematic/gciKeyInterpFloat3.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Interfaces/zdiSCinTrackDefinition.h"
#include "Play/PlayGame/Actions/pgmActionManager.h"
#include "Play/PlayMain/pmaGameStateManager.h"
#include "Play/PlayMain/pmaSessionManager.h"
#include "hostArchive.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;
using ZendelTest::SessionTest;

// The tests share one loaded level and reach the game through the same interface the host uses.
// The list helpers call each listing function twice, first with a null list to learn the count,
// then with a list of that size to fill.
class CutsceneEditorTest : public SessionTest
{
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        // A quarter of a second per frame lets a test place playback by counting steps: four of
        // them cover one second of a cutscene.
        frame.durations[0] = frame.durations[1] = 0.25f;
        // The editor's track definitions are the sample data's.
        host.libraries().setFolder(ZENDEL_DATA_DIR);
        // The counts of track definitions the tests expect come from this library, so it has to be
        // loaded before an object is asked for its tracks.
        ASSERT_TRUE(game_interface.loadLibraryFile("cutscene_tracks_definition.zli"));
        // The objects give the editor different kinds of thing to bind. Crate also has a Position
        // parameter, which its default track animates and the tests read and write directly.
        host.worlds().addLevel("studio.zle", R"({"level": "studio.zle", "objects": [
            {"name": "GameState", "class": "Dummy", "gameClass": "GameState"},
            {"name": "Crate", "class": "Prop", "parameters": {"Position": [0, 0, 0]}},
            {"name": "Hero", "class": "Dummy", "gameClass": "PlayCharacter"},
            {"name": "Lamp", "class": "LIGHTNODE"},
            {"name": "Sparks", "class": "PARTICLESYSTEM"},
            {"name": "Spawned", "class": "Dummy", "gameClass": "SpawnCharacter"}]})");
        bool done = true;
        // The request is given the address of done, so the flag has to stay in scope while the
        // frames below run.
        pmaSessionManager::getInstance()->requestLoadLevel("studio.zle", nullptr, &done, true);
        framesUntil([&] { return done; });
        ASSERT_TRUE(done);
        world = host.getCurrentWorld();
        ASSERT_NE(world, nullptr);
        // From here on the host edits: what the editor removes waits in the
        // garbage queue until it is flushed.
        host.setRunningAsGame(false);
    }
    // The cutscenes go first, while the session that destroyObject works in is still up.
    void TearDown() override
    {
        for (gcoGameObject* cutscene : made)
            game_interface.destroyObject(cutscene);
        SessionTest::TearDown();
    }

    ZendelHost::World& level() { return *static_cast<ZendelHost::World*>(world); }
    // The name has to be one of the level's objects, because the result of the search is used
    // unchecked. Handles are what the game interface takes.
    Zendel::zdiHandle handleOf(const char* name) { return host.scene().find(level(), name)->getHandle(); }
    // The host's own scene and parameter calls take this id, not the handle.
    Zendel::zdiEngineId idOf(const char* name) { return host.scene().find(level(), name)->getId(); }
    // A new cutscene player of the editor, with the cutscene bound.
    gcoGameObject* playerFor(gcoGameObject* cutscene, const char* name)
    {
        // The host makes the engine object first, and binding the cutscene to it then yields the
        // game's player through the out parameter. That stays null if nothing is bound, so the
        // callers check it.
        const Zendel::zdiHandle engine = host.cutscenes().createPlayerObject(world, "CutscenePlayer", name);
        gcoGameObject* player = nullptr;
        game_interface.bindCutsceneToEngineObject(&player, engine, cutscene);
        return player;
    }
    // The order is the one the editor shows, and the tests rely on it: after
    // completeCutsceneActors on an empty cutscene the master is at 0 and the camera at 1.
    std::vector<gcoGameObject*> animatedObjects(gcoGameObject* player)
    {
        int32_t count = 0;
        game_interface.listAnimatedObjects(player, &count, nullptr);
        std::vector<gcoGameObject*> objects(size_t(count), nullptr);
        game_interface.listAnimatedObjects(player, &count, objects.data());
        return objects;
    }
    std::vector<gcoGameObject*> tracksOf(gcoGameObject* object)
    {
        int32_t count = 0;
        game_interface.listAnimatedObjectTracks(object, &count, nullptr);
        std::vector<gcoGameObject*> tracks(size_t(count), nullptr);
        game_interface.listAnimatedObjectTracks(object, &count, tracks.data());
        return tracks;
    }
    std::vector<gcoGameObject*> keysOf(gcoGameObject* track)
    {
        int32_t count = 0;
        game_interface.listTrackKeys(track, &count, nullptr);
        std::vector<gcoGameObject*> keys(size_t(count), nullptr);
        game_interface.listTrackKeys(track, &count, keys.data());
        return keys;
    }
    std::vector<Zendel::zdiSCinTrackDefinition> definitionsOf(Zendel::zdiHandle engineObject)
    {
        uint32_t count = 0;
        game_interface.listEngineObjectTrackDefinitions(engineObject, &count, nullptr);
        std::vector<Zendel::zdiSCinTrackDefinition> records(count);
        game_interface.listEngineObjectTrackDefinitions(engineObject, &count, records.data());
        return records;
    }
    // Returns a pointer into the caller's vector, valid only as long as that vector is neither
    // changed nor destroyed. Records without a track name are passed over, and null means no
    // match.
    const Zendel::zdiSCinTrackDefinition* definitionNamed(const std::vector<Zendel::zdiSCinTrackDefinition>& records,
                                                          const char* name)
    {
        for (const Zendel::zdiSCinTrackDefinition& record : records)
            if (record.trackName && std::strcmp(record.trackName, name) == 0)
                return &record;
        return nullptr;
    }
    // Reads the position from the host's parameters and not from a key, so a change seen here has
    // reached the engine's side.
    std::vector<float> crateAt()
    {
        float at[3] = {};
        host.parameters().getVec3(idOf("Crate"), "Position", at);
        return {at[0], at[1], at[2]};
    }
    // Only x varies in these tests, so one number is enough to tell which position a key captured.
    void setCrate(float x)
    {
        const float at[3] = {x, 0.0f, 0.0f};
        host.parameters().setVec3(idOf("Crate"), "Position", at);
    }

    Zendel::zdiWorld* world = nullptr;
    // Cutscenes that TearDown must destroy. One handed to the level as a resource does not belong
    // here, since it goes with the level.
    std::vector<gcoGameObject*> made;
};

// The steps form one long session: each works on the objects and the state that the earlier ones
// left in these variables, so they can't be reordered or run alone.
TEST_F(CutsceneEditorTest, AnEditorBuildsSavesAndPlaysACutscene)
{
    ginGameInterface& gi = game_interface;
    gcoGameObject* cutscene = nullptr;
    gcoGameObject* player = nullptr;
    gcoGameObject* master = nullptr;
    gcoGameObject* camera = nullptr;
    gcoGameObject* crate = nullptr;
    gcoGameObject* position = nullptr;
    gcoGameObject* sound = nullptr;
    gcoGameObject* first = nullptr;
    gcoGameObject* last = nullptr;
    gcoGameObject* loaded = nullptr;
    gcoGameObject* copyPlayer = nullptr;
    Zendel::zdiHandle resource = 0;
    std::vector<Zendel::zdiSCinTrackDefinition> crateTracks;

    struct Step
    {
        // Names the step in the trace of a failure.
        const char* what;
        std::function<void()> run;
    };
    const std::vector<Step> steps = {
        {"editing holds the game in its cinematic type",
         [&]
         {
             gi.enterCutsceneEditing(world);
             // The change of game type is checked after a frame has run, not straight after the
             // call.
             step();
             EXPECT_EQ(pmaGameStateManager::getGameType(world), 4);
         }},
        {"a new cutscene becomes a resource of the level",
         [&]
         {
             gi.createCutscene(&cutscene, 0);
             ASSERT_NE(cutscene, nullptr);
             // The level's resource: it goes with the level.
             resource = host.scene().addCutscene(level(), "edited.pgz", cutscene);
             uint32_t identifier = 0;
             gi.getCutsceneHostHandle(&identifier, cutscene);
             EXPECT_EQ(identifier, 0u) << "no record yet";
             // Adding the resource to the level did not give the cutscene its identifier. This
             // call does, which is why the same query answers 0 before it and the resource's
             // handle after it.
             gi.bindCutsceneHostObject(cutscene, resource);
             gi.getCutsceneHostHandle(&identifier, cutscene);
             EXPECT_EQ(identifier, resource);
         }},
        {"the editor's player shows it",
         [&]
         {
             player = playerFor(cutscene, "EditorPlayer");
             ASSERT_NE(player, nullptr);
             gcoGameObject* shown = nullptr;
             gi.getPlayerCutscene(&shown, player);
             EXPECT_EQ(shown, cutscene);
             ASSERT_TRUE(gi.getPropertyInterface()->setEnum(player, "CUTPLAYER\\EditionMode", 1));
             gi.setCutsceneEndTime(player, 2.0f);
             // The end time may come back up to a thirtieth of a second off, so from about 1.967
             // to 2.033 passes. Later steps therefore ask for the end time instead of assuming
             // 2.0.
             EXPECT_NEAR(gi.getCutsceneEndTime(player), 2.0f, 1.0f / 30.0f);
             EXPECT_FLOAT_EQ(gi.getCutsceneStartTime(player), 0.0f);
         }},
        {"the master and a camera complete it",
         [&]
         {
             gi.completeCutsceneActors(player);
             const std::vector<gcoGameObject*> objects = animatedObjects(player);
             // Fatal on purpose, because the entries at 0 and 1 are used below as the master and
             // the camera.
             ASSERT_EQ(objects.size(), 2u);
             gi.getCutsceneMaster(&master, cutscene);
             EXPECT_EQ(master, objects[0]);
             camera = objects[1];
             EXPECT_FALSE(gi.isNotCutMasterObject(player, master));
             EXPECT_TRUE(gi.isNotCutMasterObject(player, camera));
             EXPECT_TRUE(gi.isCutCameraObject(player, camera));
             EXPECT_FALSE(gi.isCutCameraObject(player, master));
             EXPECT_EQ(gi.getCutsceneHandleKind(player, master), 1);
             EXPECT_EQ(gi.getCutsceneHandleKind(player, camera), 2);
             int32_t count = 0;
             gi.listCutsceneCameraNames(player, &count, nullptr);
             ASSERT_EQ(count, 1);
             const char* name = nullptr;
             // The count is 1 by now, so a single pointer serves as the whole list.
             gi.listCutsceneCameraNames(player, &count, &name);
             EXPECT_STREQ(name, gi.getAnimatedObjectName(player, camera));
             int32_t mode = -1;
             // The name is optional: a null pointer asks for the mode alone.
             gi.getCutsceneCameraInfo(player, &mode, nullptr);
             EXPECT_EQ(mode, gciGAcCutscenePlayer::CAMERA_CONTROL_CUTSCENE);
             gi.setCutsceneCameraMode(player, gciGAcCutscenePlayer::CAMERA_CONTROL_VIEW, name);
             const char* viewed = nullptr;
             gi.getCutsceneCameraInfo(player, &mode, &viewed);
             EXPECT_EQ(mode, gciGAcCutscenePlayer::CAMERA_CONTROL_VIEW);
             EXPECT_STREQ(viewed, name);
             gi.setCutsceneCameraDisplayMode(player, gciGAcCutscenePlayer::DISPLAY_OVERLAY);
             EXPECT_EQ(gi.getCutsceneCameraDisplayMode(player), gciGAcCutscenePlayer::DISPLAY_OVERLAY);
             // Puts the camera control back to the mode it had when the step began.
             gi.setCutsceneCameraMode(player, gciGAcCutscenePlayer::CAMERA_CONTROL_CUTSCENE, nullptr);
             // The master's own game object has the master's track definitions
             // and those of every game actor.
             uintptr_t bound = 0;
             int32_t type = -1;
             gi.getAnimatedObjectBinding(player, master, &bound, &type);
             EXPECT_EQ(type, gciHandleInfo::GAME_ACTOR);
             uint32_t definitions = 0;
             // The bound value has to be read according to its type. For a GAME_ACTOR it is a
             // pointer to the game object, hence the cast, while for an ENGINE_OBJECT it is an
             // engine handle.
             gi.listGameObjectTrackDefinitions(reinterpret_cast<gcoGameObject*>(bound), &definitions, nullptr);
             // Seven definitions of the master's own plus one that it shares with every game
             // actor.
             EXPECT_EQ(definitions, 7u + 1u);
         }},
        {"a second camera is added, renamed and taken out",
         [&]
         {
             // The number of handles before the camera is added, to compare with after its
             // removal.
             const int32_t handles = static_cast<gciCutscene*>(cutscene)->getHandleCount();
             // Starts non-null so that the check can tell a null written by the call from a
             // variable left alone.
             gcoGameObject* out = cutscene;
             gi.addCutCamera(&out, player);
             EXPECT_EQ(out, nullptr) << "found in the list instead";
             const std::vector<gcoGameObject*> objects = animatedObjects(player);
             ASSERT_EQ(objects.size(), 3u);
             // New objects go to the end of the list, after the master and the first camera.
             gcoGameObject* closeUp = objects[2];
             EXPECT_TRUE(gi.isCutCameraObject(player, closeUp));
             gi.setAnimatedObjectName(player, closeUp, "CloseUp");
             EXPECT_STREQ(gi.getAnimatedObjectName(player, closeUp), "CloseUp");
             int32_t count = 0;
             gi.listCutsceneCameraNames(player, &count, nullptr);
             EXPECT_EQ(count, 2);
             // Removal happens in two stages. The camera leaves the list of names at once, but its
             // handle stays in the cutscene until the player is rebuilt, and only then is the
             // count back at its starting value.
             gi.removeAnimatedObject(player, closeUp);
             gi.listCutsceneCameraNames(player, &count, nullptr);
             EXPECT_EQ(count, 1);
             EXPECT_GT(static_cast<gciCutscene*>(cutscene)->getHandleCount(), handles) << "marked, still there";
             gi.rebuildCutscenePlayer(player);
             EXPECT_EQ(static_cast<gciCutscene*>(cutscene)->getHandleCount(), handles);
             EXPECT_EQ(animatedObjects(player).size(), 2u);
         }},
        {"a placed prop comes with its default track",
         [&]
         {
             // The object takes its name from the engine object and gets a track for Position
             // without being asked.
             gi.addAnimatedObject(&crate, player, handleOf("Crate"));
             ASSERT_NE(crate, nullptr);
             EXPECT_STREQ(gi.getAnimatedObjectName(player, crate), "Crate");
             uintptr_t bound = 0;
             int32_t type = -1;
             gi.getAnimatedObjectBinding(player, crate, &bound, &type);
             EXPECT_EQ(bound, handleOf("Crate"));
             EXPECT_EQ(type, gciHandleInfo::ENGINE_OBJECT);
             EXPECT_EQ(gi.getCutsceneHandleKind(player, crate), 0) << "a prop is none of the shown kinds";
             const std::vector<gcoGameObject*> tracks = tracksOf(crate);
             ASSERT_EQ(tracks.size(), 1u);
             position = tracks[0];
             gcoGameObject* owner = nullptr;
             uintptr_t parent = 0;
             int32_t parentType = -1;
             // Gives the animated object that owns the track, what that object is bound to, and
             // what the track itself is bound to. The last is a value of its own, so it is only
             // checked for being set.
             gi.getTrackBinding(player, position, &owner, &parent, &bound, &parentType);
             EXPECT_EQ(owner, crate);
             EXPECT_EQ(parent, handleOf("Crate"));
             EXPECT_EQ(parentType, gciHandleInfo::ENGINE_OBJECT);
             EXPECT_NE(bound, 0u) << "the parameter";
         }},
        {"the prop's track definitions add a track of their own",
         [&]
         {
             crateTracks = definitionsOf(handleOf("Crate"));
             // Three definitions fit the prop, though only one of them gave it a track by default.
             ASSERT_EQ(crateTracks.size(), 3u);
             const Zendel::zdiSCinTrackDefinition* sounds = definitionNamed(crateTracks, "Sound");
             ASSERT_NE(sounds, nullptr);
             gi.addTrackInterpolation(&sound, player, crate, sounds);
             ASSERT_NE(sound, nullptr);
             EXPECT_STREQ(gi.getTrackName(player, sound), "KeyActPlaySound") << "named by its key class";
             // Non-null beforehand, so the null expected below must have been written by the
             // refused call.
             gcoGameObject* again = sound;
             gi.addTrackInterpolation(&again, player, crate, sounds);
             EXPECT_EQ(again, nullptr) << "a track of a specific key class is made once";
             int32_t count = 0;
             // Works in the other direction from adding: given a definition, it finds the tracks
             // already made from it. For Position that is the default track, although no step
             // added it by hand.
             gi.findAnimatedObjectTracks(player, crate, definitionNamed(crateTracks, "Position"), &count, nullptr);
             EXPECT_EQ(count, 1);
             gcoGameObject* found = nullptr;
             gi.findAnimatedObjectTracks(player, crate, definitionNamed(crateTracks, "Position"), &count, &found);
             EXPECT_EQ(found, position);
             EXPECT_EQ(tracksOf(crate).size(), 2u);
         }},
        {"keys hold the engine's value where they are placed",
         [&]
         {
             // With no class named, the track decides which key it gets. The crate is still at 0,
             // so this key captures 0, and the next one captures 10 because the crate is moved in
             // between.
             gi.addKey(&first, player, position, nullptr, 0.0f);
             setCrate(10.0f);
             gi.addKey(&last, player, position, nullptr, 1.0f);
             ASSERT_NE(first, nullptr);
             ASSERT_NE(last, nullptr);
             EXPECT_STREQ(gi.getKeyClassName(last), "KeyPropertyFloat3");
             EXPECT_EQ(keysOf(position).size(), 2u);
             EXPECT_FALSE(gi.canPlaceKey(player, position, 1.0f)) << "a key is there";
             // The end itself is still a valid place for a key and anything beyond it is not: with
             // an end near 2.0, a key fits there but not near 2.5.
             const float end = gi.getCutsceneEndTime(player);
             EXPECT_TRUE(gi.canPlaceKey(player, position, end));
             EXPECT_FALSE(gi.canPlaceKey(player, position, end + 0.5f));
             gcoGameObject* cue = nullptr;
             gi.addKey(&cue, player, sound, nullptr, 0.5f);
             ASSERT_NE(cue, nullptr);
             EXPECT_STREQ(gi.getKeyClassName(cue), "KeyActPlaySound");
             int32_t kind = -1;
             float time = -1.0f;
             float until = -1.0f;
             // A key with a content length covers a stretch of time, so its end may lie after its
             // start. A point key starts and ends at the same time, as the last key shows with 1.0
             // for both.
             gi.getKeyTiming(player, cue, &kind, &time, &until);
             EXPECT_EQ(kind, gciKey::CONTENT_LENGTH);
             EXPECT_FLOAT_EQ(time, 0.5f);
             EXPECT_GE(until, time);
             gi.getKeyTiming(player, last, &kind, &time, &until);
             EXPECT_EQ(kind, gciKey::POINT);
             EXPECT_FLOAT_EQ(time, 1.0f);
             EXPECT_FLOAT_EQ(until, 1.0f);
             // The keys hold what the engine showed, and take it again when asked.
             EXPECT_FLOAT_EQ(static_cast<gciKeyInterpFloat3*>(first)->Value.x, 0.0f);
             EXPECT_FLOAT_EQ(static_cast<gciKeyInterpFloat3*>(last)->Value.x, 10.0f);
             // Moving the crate does not touch the existing keys. The first key takes the 4 only
             // when captureKeyValue is called.
             setCrate(4.0f);
             gi.captureKeyValue(player, position, first);
             EXPECT_FLOAT_EQ(static_cast<gciKeyInterpFloat3*>(first)->Value.x, 4.0f);
             // Back to 0, so that the first key ends the step with the value that the playback
             // step starts from.
             setCrate(0.0f);
             gi.captureKeyValue(player, position, first);
             EXPECT_FLOAT_EQ(static_cast<gciKeyInterpFloat3*>(first)->Value.x, 0.0f);
         }},
        {"keys are copied, moved, removed and put back",
         [&]
         {
             gcoGameObject* middle = nullptr;
             // Differs from the last key's 10, so the new key starts with a value of its own, 3,
             // which the copy then has to replace.
             setCrate(3.0f);
             gi.addKey(&middle, player, position, nullptr, 0.5f);
             ASSERT_NE(middle, nullptr);
             // The arguments are the key to write, the key to read and the new time. The call sets
             // the time as well as the value, so the key leaves 0.5 and occupies 0.75, as the two
             // checks of canPlaceKey show.
             EXPECT_TRUE(gi.copyKeyValues(middle, last, 0.75f)) << "the last key's value, at 0.75";
             // The segment it ends is a straight line (the editor's second type).
             ASSERT_TRUE(gi.getPropertyInterface()->setEnum(middle, "CUTSCENE\\Interpolation", 1));
             EXPECT_FALSE(gi.canPlaceKey(player, position, 0.75f));
             EXPECT_TRUE(gi.canPlaceKey(player, position, 0.5f));
             // The editor moves a key by giving it its own values at a new time.
             gcoGameObject* moved = nullptr;
             // Placed at 1.5 first, where no key is, and then sent to 2.0 by the copy.
             gi.addKey(&moved, player, position, nullptr, 1.5f);
             ASSERT_NE(moved, nullptr);
             EXPECT_TRUE(gi.copyKeyValues(moved, last, 2.0f));
             // Leaves the first key, the middle one and the moved one. The pointer to the removed
             // key remains usable because the key waits in the garbage queue, which is what lets
             // the next call put it back.
             gi.removeKey(last);
             EXPECT_EQ(keysOf(position).size(), 3u);
             gcoGameObject* back = nullptr;
             gi.addExistingKey(&back, position, last);
             EXPECT_EQ(back, last) << "an undo takes it off the garbage queue";
             EXPECT_EQ(keysOf(position).size(), 4u);
             // Leaves the keys at 0, 0.75 and 1.0, the ones that the saved cutscene is checked
             // against.
             gi.removeKey(moved);
             EXPECT_EQ(keysOf(position).size(), 3u);
         }},
        {"tracks and objects are reordered, removed and put back",
         [&]
         {
             // The number is an offset from the present place, not an index. The sound track is at
             // 1, so -5 would lead to -4 and is held at 0, and the later move by 1 returns it to
             // 1.
             gi.moveTrackInList(player, sound, -5);
             EXPECT_EQ(tracksOf(crate)[0], sound) << "clamped to the list";
             gi.moveTrackInList(player, sound, 1);
             EXPECT_EQ(tracksOf(crate)[1], sound);
             gi.moveAnimatedObjectInList(player, crate, -1);
             EXPECT_EQ(animatedObjects(player)[1], crate);
             // Restores the order of master, camera and crate, which the step that reads the
             // cutscene back depends on.
             gi.moveAnimatedObjectInList(player, crate, 1);
             EXPECT_EQ(animatedObjects(player)[2], crate);
             gi.removeTrack(player, sound);
             EXPECT_EQ(tracksOf(crate).size(), 1u);
             gcoGameObject* back = nullptr;
             // What is put back goes to the end of the list, so the position track stays first and
             // the crate stays third.
             gi.addExistingTrack(&back, player, sound);
             EXPECT_EQ(back, sound);
             EXPECT_EQ(tracksOf(crate).size(), 2u);
             gi.removeAnimatedObject(player, crate);
             EXPECT_EQ(animatedObjects(player).size(), 2u);
             gi.addExistingAnimatedObject(&back, player, crate);
             EXPECT_EQ(back, crate);
             EXPECT_EQ(animatedObjects(player).size(), 3u);
             // Checks that putting the object back also restored its link to the engine object,
             // not just its place in the list.
             uintptr_t bound = 0;
             int32_t type = 0;
             gi.getAnimatedObjectBinding(player, crate, &bound, &type);
             EXPECT_EQ(bound, handleOf("Crate")) << "bound again";
         }},
        {"the player's editing range and clock",
         [&]
         {
             // This range and clock belong to the player and are set apart from the start and end
             // of the cutscene. The current time chosen lies inside the range.
             gi.setPlayerStartTime(player, 0.25f);
             gi.setPlayerEndTime(player, 1.75f);
             gi.setPlayerCurrentTime(player, 1.0f);
             EXPECT_FLOAT_EQ(gi.getPlayerStartTime(player), 0.25f);
             EXPECT_FLOAT_EQ(gi.getPlayerEndTime(player), 1.75f);
             EXPECT_FLOAT_EQ(gi.getPlayerCurrentTime(player), 1.0f);
         }},
        {"the cutscene is saved and read back",
         [&]
         {
             // One archive serves both ways: the same serializeObject call writes or reads
             // depending on which start was called last.
             ZendelHost::Archive archive;
             archive.startWriting();
             ASSERT_TRUE(gi.serializeObject(cutscene, &archive));
             gi.createObjectByName(&loaded, "Cutscene");
             ASSERT_NE(loaded, nullptr);
             // No level owns this cutscene, so the fixture has to destroy it. It is noted before
             // the reading, so it is cleaned up even if an assertion below ends the step.
             made.push_back(loaded);
             archive.startReading();
             ASSERT_TRUE(gi.serializeObject(loaded, &archive));
             // Bound to a player of its own after the reading, so that the original and the copy
             // can be compared side by side.
             copyPlayer = playerFor(loaded, "PlaybackPlayer");
             ASSERT_NE(copyPlayer, nullptr);
             EXPECT_FLOAT_EQ(gi.getCutsceneEndTime(copyPlayer), gi.getCutsceneEndTime(player));
             const std::vector<gcoGameObject*> objects = animatedObjects(copyPlayer);
             ASSERT_EQ(objects.size(), 3u);
             EXPECT_STREQ(gi.getAnimatedObjectName(copyPlayer, objects[2]), "Crate");
             const std::vector<gcoGameObject*> tracks = tracksOf(objects[2]);
             ASSERT_EQ(tracks.size(), 2u);
             std::vector<float> times;
             for (gcoGameObject* key : keysOf(tracks[0]))
             {
                 float time = -1.0f;
                 gi.getKeyTiming(copyPlayer, key, nullptr, &time, nullptr);
                 times.push_back(time);
             }
             // These are the first, the middle and the last key. The key removed at 2.0 must not
             // have been saved. The times compare exactly because a float holds all three without
             // rounding.
             EXPECT_EQ(times, (std::vector<float>{0.0f, 0.75f, 1.0f}));
         }},
        {"the read-back cutscene plays the prop along its keys",
         [&]
         {
             // The mode was set on the first player only, and this one is new.
             ASSERT_TRUE(gi.getPropertyInterface()->setEnum(copyPlayer, "CUTPLAYER\\EditionMode", 1));
             // Far outside the keys' range of 0 to 10, so a position within that range can only
             // come from the playback.
             setCrate(-50.0f);
             gi.setCutscenePlayMode(copyPlayer, 0);
             step();
             EXPECT_EQ(gi.getCutscenePlayState(copyPlayer), 0);
             step();
             // Two frames are at most half a second, still before the key at 0.75. On the straight
             // line from 0 to 10 the crate would be near 3.3 at 0.25 and near 6.7 at 0.5, so the
             // check accepts either and does not depend on whether the first frame already
             // advances the clock.
             const std::vector<float> halfway = crateAt();
             EXPECT_GT(halfway[0], 0.0f) << "between the first key's 0 and the later keys' 10";
             EXPECT_LT(halfway[0], 10.0f);
             // Five frames in all make 1.0 to 1.25 seconds. The keys at 0.75 and 1.0 both hold 10,
             // so the position is exactly 10 anywhere in that span.
             for (int i = 0; i < 3; ++i)
                 step();
             EXPECT_FLOAT_EQ(crateAt()[0], 10.0f);
             // The state follows the mode: 0 while it played, 1 from here on.
             gi.setCutscenePlayMode(copyPlayer, 1);
             EXPECT_EQ(gi.getCutscenePlayState(copyPlayer), 1);
         }},
        {"leaving the editing gives the game back",
         [&]
         {
             gi.leaveCutsceneEditing(world);
             // As on entering, the type is read after a frame has run.
             step();
             EXPECT_NE(pmaGameStateManager::getGameType(world), 4);
         }},
    };
    for (const Step& s : steps)
    {
        SCOPED_TRACE(s.what);
        s.run();
        // A failed ASSERT inside a lambda returns from that lambda only. Without this check the
        // next steps would run on pointers that were never set.
        if (HasFatalFailure())
            return;
    }
}

// The host hands raw pointers: an object of another class than the one an
// operation works on changes nothing and answers the neutral value.
TEST_F(CutsceneEditorTest, ObjectsOfTheWrongClassChangeNothing)
{
    ginGameInterface& gi = game_interface;
    gcoGameObject* cutscene = nullptr;
    gi.createCutscene(&cutscene, 0);
    ASSERT_NE(cutscene, nullptr);
    made.push_back(cutscene);
    gcoGameObject* player = playerFor(cutscene, "EditorPlayer");
    ASSERT_NE(player, nullptr);
    gi.completeCutsceneActors(player);
    gcoGameObject* master = animatedObjects(player).at(0);
    // This definition ties the track to no key class, so the key below is created with its class
    // named.
    const Zendel::zdiSCinTrackDefinition general; // every field zero: a general action track
    gcoGameObject* track = nullptr;
    gi.addTrackInterpolation(&track, player, master, &general);
    ASSERT_NE(track, nullptr);
    gcoGameObject* key = nullptr;
    gi.addKey(&key, player, track, "KeyActPlaySound", 0.0f);
    ASSERT_NE(key, nullptr);
    // What the rows must leave as it is, compared again after the last of them.
    const size_t masterTracks = tracksOf(master).size();
    const float endTime = gi.getCutsceneEndTime(player);
    // An arbitrary non-null value that is only compared and never followed. It tells an out
    // parameter left alone from one set to null.
    gcoGameObject* const untouched = reinterpret_cast<gcoGameObject*>(uintptr_t(0x10));

    struct Row
    {
        const char* operation;
        // Answers with a bool instead of asserting, so every row runs and each failure is reported
        // under its own name.
        std::function<bool()> unchanged;
    };
    const std::vector<Row> rows = {
        {"a cutscene as the player",
         [&]
         {
             gcoGameObject* out = untouched;
             gi.addAnimatedObject(&out, cutscene, handleOf("Crate"));
             // The real player still has just its master and camera.
             return out == untouched && animatedObjects(player).size() == 2;
         }},
        {"a track as the animated object",
         [&]
         {
             // The 7 is a marker here and in the rows below: still finding it afterwards means
             // that the call wrote nothing.
             int32_t count = 7;
             gi.listAnimatedObjectTracks(track, &count, nullptr);
             uintptr_t bound = 7;
             int32_t type = 7;
             gi.getAnimatedObjectBinding(player, track, &bound, &type);
             return count == 7 && bound == 7 && type == 7 && !gi.getAnimatedObjectName(player, track) &&
                    gi.getCutsceneHandleKind(player, track) == 0 && !gi.isNotCutMasterObject(player, track);
         }},
        {"a key as the track",
         [&]
         {
             gcoGameObject* out = untouched;
             gi.addKey(&out, player, key, "KeyActPlaySound", 1.0f);
             int32_t count = 7;
             gi.listTrackKeys(key, &count, nullptr);
             return out == untouched && count == 7 && !gi.canPlaceKey(player, key, 1.0f) &&
                    !gi.getTrackName(player, key);
         }},
        {"the player as the key",
         [&]
         {
             int32_t kind = 7;
             float time = 7.0f;
             gi.getKeyTiming(player, player, &kind, &time, nullptr);
             // The wrong object is tried both as the key to write and as the key to read.
             return kind == 7 && time == 7.0f && !gi.copyKeyValues(player, key, 1.0f) &&
                    !gi.copyKeyValues(key, player, 1.0f) && !gi.getKeyClassName(player);
         }},
        {"a key as the player",
         [&]
         {
             gi.setCutsceneEndTime(key, 9.0f);
             int32_t mode = 7;
             gi.getCutsceneCameraInfo(key, &mode, nullptr);
             // Queries that return a value answer 0 for a key, and the end time of the real player
             // has not moved.
             return gi.getCutsceneEndTime(key) == 0.0f && gi.getPlayerCurrentTime(key) == 0.0f && mode == 7 &&
                    gi.getCutscenePlayState(key) == 0 && gi.getCutsceneEndTime(player) == endTime;
         }},
        {"a key as the player of a new camera",
         [&]
         {
             gcoGameObject* out = untouched;
             gi.addCutCamera(&out, key);
             return out == untouched && animatedObjects(player).size() == 2;
         }},
        {"a track without handle has no binding to give",
         [&]
         {
             gcoGameObject* owner = nullptr;
             uintptr_t parent = 7;
             uintptr_t bound = 7;
             int32_t type = 7;
             gi.getTrackBinding(player, track, &owner, &parent, &bound, &type);
             // The owner is known and written even though there is no handle. Only the three
             // values that describe a binding stay at their markers.
             return owner == master && parent == 7 && bound == 7 && type == 7;
         }},
        {"the player as the cutscene",
         [&]
         {
             uint32_t identifier = 7;
             gi.getCutsceneHostHandle(&identifier, player);
             gcoGameObject* out = untouched;
             gi.getCutsceneMaster(&out, player);
             // Unlike the other rows, these two calls do write their out parameters, with 0 and
             // null, so the markers must be gone.
             return identifier == 0 && out == nullptr;
         }},
    };
    for (const Row& row : rows)
        EXPECT_TRUE(row.unchanged()) << row.operation;
    EXPECT_EQ(tracksOf(master).size(), masterTracks);
    // Just the key made during the preparation: the rows that tried to add one had no effect.
    EXPECT_EQ(keysOf(track).size(), 1u);
}

// What the editor shows for an animated object: the kind of the object its
// handle is bound to in the player's world.
TEST_F(CutsceneEditorTest, TheHandleKindFollowsTheBoundObject)
{
    ginGameInterface& gi = game_interface;
    gcoGameObject* cutscene = nullptr;
    gi.createCutscene(&cutscene, 0);
    made.push_back(cutscene);
    gcoGameObject* player = playerFor(cutscene, "EditorPlayer");
    ASSERT_NE(player, nullptr);
    // Kinds 1 and 2, the master and the camera, are covered by the long session above. The 0 for
    // the crate means that it is none of the kinds shown.
    const struct
    {
        const char* object;
        int32_t kind;
    } rows[] = {{"Hero", 3}, {"Spawned", 4}, {"Sparks", 5}, {"Lamp", 6}, {"Crate", 0}};
    for (const auto& row : rows)
    {
        gcoGameObject* object = nullptr;
        gi.addAnimatedObject(&object, player, handleOf(row.object));
        ASSERT_NE(object, nullptr) << row.object;
        EXPECT_EQ(gi.getCutsceneHandleKind(player, object), row.kind) << row.object;
    }
    // An object whose engine object went is bound to nothing.
    gcoGameObject* lamp = animatedObjects(player).at(3);
    host.scene().destroyObject(idOf("Lamp"));
    // The kind is asked for after the player has been refreshed. It was 6 while the lamp existed.
    gi.refreshCutscenePlayer(player);
    EXPECT_EQ(gi.getCutsceneHandleKind(player, lamp), 0);
}

TEST_F(CutsceneEditorTest, TheActionManagerFlagsAndTheBuildNumber)
{
    ginGameInterface& gi = game_interface;
    pgmActionManager* actions = pgmActionManager::getInstance();
    ASSERT_NE(actions, nullptr);
    // All four combinations of the two lowest bits. Each value must be read back unchanged, but
    // only bit 0 controls slicing: it is on for 1 and 3, and off for 0 and 2.
    for (int32_t flags : {0, 1, 2, 3})
    {
        gi.setActionManagerFlags(flags);
        EXPECT_EQ(gi.getActionManagerFlags(), flags);
        EXPECT_EQ(actions->isSlicingEnabled(), (flags & 1) != 0);
    }
    EXPECT_STREQ(gi.getBuildNumberText(), "25075");
}
} // namespace
