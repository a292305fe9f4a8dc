// The cutscene builder as the editor drives it: animated objects for engine
// objects with the default tracks of the track definitions, the master and
// camera as created instances, tracks made once or every time, keys of the
// track's class, and removals that the editor can undo before its flush.
#include "support/LibraryTest.h"

#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCutsceneBuilderHelper.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCinematic/gciKeyActCameraActive.h"
#include "Game/GameCinematic/gciKeyInterpColor.h"
#include "Game/GameCinematic/gciTrackAction.h"
#include "Game/GameCinematic/gciTrackInterpolation.h"
#include "Game/GameCore/gcoGarbageManager.h"
#include "Game/GameLibrary/gliTracksDefinitionLibrary.h"
#include "Interfaces/zdiSCinTrackDefinition.h"
#include "hostLibrarySource.h"

#include <string>

namespace
{
using namespace ZendelGame;
using Builder = gciCutsceneBuilderHelper;

// These tests call the builder's static functions on one cutscene and read the outcome back from
// its objects, tracks and keys. The track definitions below are compiled to a library image and
// loaded before each test, next to a scene with a single light of the class they describe. Objects
// and tracks carry no names of their own here: ResCutObjID leads to a handle record in the
// cutscene, and the assertions look there for names, types and parents. Removed things go through
// the garbage manager's queue, from which they can be put back until it is flushed.
const char* const kBuilderTracks = R"({
  "library": "cutscene_tracks_definition.zli",
  "gliTracksDefinitionLibrary": { "objects": {
    "Light": {
      "tracks": [
        { "$type": "trackInterpolationProp", "name": "Colour", "propName": "LIGHT\\Color", "addByDefault": true },
        { "$type": "trackAction", "name": "Cameras", "keyType": "KeyActCameraActive", "createSpecificTrack": true,
          "addByDefault": true },
        { "$type": "trackInterpolationProp", "name": "Range", "propName": "LIGHT\\Range" }
      ]
    }
  } }
})";

// Holds the scene side (world and light) and the cutscene side separately. The cutscene is
// destroyed by hand in TearDown, while the light goes with its world.
class gciCutsceneBuilderHelperTest : public ZendelTest::LibraryTest
{
protected:
    // The order matters: the library must be loaded and the light must have its class and
    // parameters before a test asks the builder for default tracks.
    void SetUp() override
    {
        LibraryTest::SetUp();
        std::vector<uint8_t> file;
        ZendelHost::LibrarySource source;
        ASSERT_TRUE(source.compile(kBuilderTracks, "tracks.json", file)) << source.error();
        ASSERT_TRUE(m_manager->loadLibraryImage(file.data(), uint32_t(file.size())));
        world = &host.scene().createWorld("studio.zle");
        light = &host.scene().createObject(*world, "Light01");
        // Matches the "Light" entry in the definitions, which is how the object comes by its
        // default tracks.
        light->setEngineClass("Light");
        // Declared as a colour, not just set, because the key class of the track made for this
        // property depends on the parameter's type.
        ASSERT_TRUE(host.parameters().declareColor(light->getId(), "LIGHT\\Color", {255, 255, 255}));
        ASSERT_TRUE(host.parameters().setFloat(light->getId(), "LIGHT\\Range", 5.0f));
        Builder::createCutscene(cutscene, 0);
        ASSERT_NE(cutscene, nullptr);
        gcoGarbageManager::setInstance(gcoGarbageManager::create());
    }
    // Undoes SetUp in exact reverse: garbage manager, cutscene, world, then the base fixture. The
    // manager is therefore gone before the cutscene whose objects it may have queued.
    void TearDown() override
    {
        gcoGarbageManager::destroyInstance();
        cutscene->destroy(gcoGameObject::kDestroyFree);
        host.scene().destroyWorld(*world);
        LibraryTest::TearDown();
    }
    Zendel::zdiWorld* zdiWorldOf() { return light->getWorld(); }
    // Resolves an object or track to its handle record in the cutscene's table. A null object
    // gives null, and the callers dereference the result directly, so they assert the object first
    // where it could be missing.
    const gciHandleInfo* handleOf(const gciResCutObject* object) const
    {
        return object ? cutscene->getHandleInfo(object->ResCutObjID) : nullptr;
    }

    ZendelHost::World* world = nullptr;
    ZendelHost::EngineObject* light = nullptr;
    gciCutscene* cutscene = nullptr;
};

// Counts the tracks through a mix of accepted and refused calls. A refusal shows as a null return
// and must leave the track list as it was.
TEST_F(gciCutsceneBuilderHelperTest, AnEngineObjectGetsItsDefaultTracksOnceAndSpecificTracksStaySingle)
{
    gciAnimatedObj* object = Builder::addAnimatedObjectFor(cutscene, zdiWorldOf(), light->getHandle());
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(handleOf(object)->Str1.c_str(), "Light01");
    ASSERT_EQ(object->getTracks().getCount(), 2) << "the two tracks added by default";
    // Default tracks come in the order of the definitions, so Colour is track 0 and Cameras is
    // track 1. Range is not added by default and stays out until it is asked for below.
    const gciTrack* colour = object->getTracks()[0];
    ASSERT_TRUE(colour->isKindOf(&gciTrackInterpolation::s_classDefinition));
    EXPECT_STREQ(handleOf(colour)->Str1.c_str(), "LIGHT\\Color");
    EXPECT_EQ(handleOf(colour)->HandleType, gciHandleInfo::ENGINE_PROPERTY);
    EXPECT_EQ(colour->getKeyClass(), &gciKeyInterpColor::s_classDefinition) << "the parameter is a colour";
    EXPECT_EQ(object->getTracks()[1]->getKeyClass(), &gciKeyActCameraActive::s_classDefinition);
    EXPECT_EQ(Builder::addAnimatedObjectFor(cutscene, zdiWorldOf(), light->getHandle()), nullptr) << "twice";

    Zendel::zdiSCinTrackDefinition cameras;
    cameras.keyTypeName = "KeyActCameraActive";
    // The object already has a camera track from its defaults, so a specific definition with the
    // same key class is refused. The general definition further down lacks this flag and can be
    // repeated.
    cameras.specific = true;
    EXPECT_EQ(Builder::createTrackFromDefinition(cutscene, zdiWorldOf(), object, cameras), nullptr);
    Zendel::zdiSCinTrackDefinition general; // every field zero: a general action track
    EXPECT_NE(Builder::createTrackFromDefinition(cutscene, zdiWorldOf(), object, general), nullptr);
    EXPECT_NE(Builder::createTrackFromDefinition(cutscene, zdiWorldOf(), object, general), nullptr);
    Zendel::zdiSCinTrackDefinition range;
    range.propertyName = "LIGHT\\Range";
    gciTrack* rangeTrack = Builder::createTrackFromDefinition(cutscene, zdiWorldOf(), object, range);
    ASSERT_NE(rangeTrack, nullptr);
    // A property track is limited to one per property even though this definition leaves the
    // specific flag unset.
    EXPECT_EQ(Builder::createTrackFromDefinition(cutscene, zdiWorldOf(), object, range), nullptr) << "has one";
    // 2 default tracks + 2 general ones + 1 for the range = 5; the refused camera track and the
    // second range track add nothing.
    EXPECT_EQ(object->getTracks().getCount(), 5);
    EXPECT_EQ(rangeTrack->getAnimatedObject(), object);
}

TEST_F(gciCutsceneBuilderHelperTest, TheMasterAndTheCameraAreCreatedInstances)
{
    // Returns the camera, not the master. The master is added first, so it sits at index 0 and has
    // to be fetched with findCutMaster.
    gciAnimatedObj* camera = Builder::addMasterAndCamera(cutscene, zdiWorldOf());
    ASSERT_NE(camera, nullptr);
    ASSERT_EQ(cutscene->getAnimatedObjects().getCount(), 2);
    gciAnimatedObj* master = Builder::findCutMaster(cutscene);
    ASSERT_EQ(master, cutscene->getAnimatedObjects()[0]);
    const gciHandleInfo* actor = handleOf(master);
    EXPECT_EQ(actor->HandleType, gciHandleInfo::GAME_ACTOR);
    EXPECT_STREQ(actor->Str2.c_str(), "CutMaster");
    EXPECT_TRUE(actor->CreateInstance);
    // Each created actor needs two handles: the game actor, and the engine object it lives on,
    // reached through EngineResID. Both share one instance name in Str1 and both are marked for
    // creation.
    const gciHandleInfo* engine = cutscene->getHandleInfo(actor->EngineResID);
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->HandleType, gciHandleInfo::ENGINE_OBJECT);
    EXPECT_TRUE(engine->CreateInstance);
    EXPECT_STREQ(engine->Str1.c_str(), actor->Str1.c_str());
    EXPECT_STREQ(handleOf(camera)->Str2.c_str(), "CutCamera");
    EXPECT_STRNE(handleOf(camera)->Str1.c_str(), actor->Str1.c_str());

    // An engine parameter needs an engine object the cutscene finds; a
    // created game actor with its class gets a game parameter below it.
    EXPECT_EQ(Builder::createPropertyTrack(cutscene, master, gciHandleInfo::ENGINE_OBJECT, 0, "Power", 0), nullptr);
    // The new property handle hangs below the master's own handle, not below the engine object's.
    // The last argument, 2, ends up unchanged in relativeToMaster.
    gciTrack* speed = Builder::createPropertyTrack(cutscene, master, gciHandleInfo::GAME_ACTOR, 0, "Speed", 2);
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(handleOf(speed)->HandleType, gciHandleInfo::GAME_PROPERTY);
    EXPECT_EQ(handleOf(speed)->EngineResID, master->ResCutObjID);
    EXPECT_EQ(static_cast<gciTrackInterpolation*>(speed)->relativeToMaster, 2);

    // The master's camera keys follow a renamed camera.
    gciTrack* cuts = Builder::createKeyTrack(master, &gciKeyActCameraActive::s_classDefinition, 0);
    // No class name is needed because the track was made for one key class. That also makes the
    // cast valid.
    auto* cut = static_cast<gciKeyActCameraActive*>(Builder::addKey(cutscene, cuts, nullptr, 1.0f));
    ASSERT_NE(cut, nullptr);
    cut->CameraID = "CamA";
    Builder::renameCameraInKeys(cutscene, "CamA", "CamB");
    EXPECT_STREQ(cut->CameraID.c_str(), "CamB");
}

// Shows who decides a key's class: a track bound to a class uses its own and ignores the name
// passed in, while a general track depends on that name.
TEST_F(gciCutsceneBuilderHelperTest, KeysAreMadeOfTheTracksClass)
{
    gciAnimatedObj* object = Builder::addAnimatedObjectFor(cutscene, zdiWorldOf(), light->getHandle());
    ASSERT_NE(object, nullptr);
    gciTrack* colour = object->getTracks()[0];
    // Without a key class the result is a general action track, which accepts keys of different
    // action classes.
    gciTrack* general = Builder::createKeyTrack(object, nullptr, 0);
    ASSERT_NE(general, nullptr);
    EXPECT_TRUE(general->isKindOf(&gciTrackAction::s_classDefinition));
    EXPECT_EQ(Builder::createKeyTrack(object, &gciCutscene::s_classDefinition, 0), nullptr) << "not a key class";

    // One call to addKey and its expected class. The rows share two tracks and run in order, so a
    // row can depend on an earlier one: the second is refused because the first already put a key
    // at 1.0.
    struct Case
    {
        gciTrack* track;
        const char* className;
        float time;
        const gcoGameObjectDefinition* made; // null: no key
    } cases[] = {
        {colour, nullptr, 1.0f, &gciKeyInterpColor::s_classDefinition},
        {colour, nullptr, 1.0f, nullptr}, // a key is there at that time
        {colour, "KeyActCameraActive", 2.0f, &gciKeyInterpColor::s_classDefinition},
        {general, "KeyActCameraActive", 1.0f, &gciKeyActCameraActive::s_classDefinition},
        {general, "NoSuchKey", 2.0f, nullptr},
        {general, "KeyPropertyColor", 3.0f, nullptr}, // an action track takes action keys
        {general, nullptr, 4.0f, nullptr},
    };
    for (const Case& c : cases)
    {
        // The third colour row names a camera key class and still gets a colour key, whereas the
        // same name on the general track is honoured.
        gciKey* key = Builder::addKey(cutscene, c.track, c.className, c.time);
        if (!c.made)
        {
            EXPECT_EQ(key, nullptr) << (c.className ? c.className : "no class") << " at " << c.time;
            continue;
        }
        ASSERT_NE(key, nullptr) << c.time;
        EXPECT_EQ(key->getClassDefinition(), c.made);
        EXPECT_EQ(key->getTime(), c.time);
        EXPECT_EQ(key->getTrack(), c.track);
    }
    // Of the three colour rows, those at 1.0 and 2.0 made keys. Of the four general rows, just the
    // first did: the others name an unknown class, a class that is not an action key, or nothing.
    EXPECT_EQ(colour->getKeys().getCount(), 2);
    EXPECT_EQ(colour->getKeys()[0]->Id, 0) << "numbered by the track";
    // Asks for a larger number and not for exactly 1, so the test does not fix whether a refused
    // key uses up a number.
    EXPECT_GT(colour->getKeys()[1]->Id, 0);
    EXPECT_EQ(general->getKeys().getCount(), 1);
}

// Each step removes something and then uses it again through the old pointer. That works because a
// removed object waits in the queue and is not freed until the flush.
TEST_F(gciCutsceneBuilderHelperTest, TheEditorUndoesRemovalsBeforeItsFlush)
{
    // Must come before the first removal, since the undo steps below belong to the editor.
    host.setRunningAsGame(false);
    gciAnimatedObj* first = Builder::addAnimatedObjectFor(cutscene, zdiWorldOf(), light->getHandle());
    ASSERT_NE(first, nullptr);
    gciAnimatedObj* second = Builder::addMasterAndCamera(cutscene, zdiWorldOf());
    ASSERT_NE(second, nullptr);
    gciTrack* colour = first->getTracks()[0];
    gciKey* key = Builder::addKey(cutscene, colour, nullptr, 1.0f);
    ASSERT_NE(key, nullptr);

    // The list holds the light, the master and the camera, so its last index is 2 and the
    // requested 5 becomes 2.
    Builder::moveAnimatedObject(cutscene, first, 5);
    EXPECT_EQ(cutscene->getAnimatedObjects()[2], first) << "clamped to the last";
    Builder::moveTrack(cutscene, colour, 1);
    EXPECT_EQ(first->getTracks()[1], colour);

    Builder::removeKey(key);
    EXPECT_EQ(colour->getKeys().getCount(), 0);
    // Putting a removed key back returns the very same pointer, not a duplicate.
    EXPECT_EQ(Builder::copyKeyInto(colour, key), key);
    EXPECT_EQ(colour->getKeys().getCount(), 1);
    // A copy onto a time the track holds already is refused, not handed back.
    gciKey* twin = Builder::addKey(cutscene, colour, nullptr, 2.0f);
    ASSERT_NE(twin, nullptr);
    Builder::removeKey(twin);
    // Moves the removed key onto the time of the key still in the track, so that copying it back
    // collides.
    twin->setTime(1.0f);
    EXPECT_EQ(Builder::copyKeyInto(colour, twin), nullptr);
    // Neither key is waiting any more: the first went back into its track, and the refused twin
    // has left the queue too. The test does not touch twin after this.
    EXPECT_EQ(gcoGarbageManager::getInstance()->getQueuedCount(), 0);
    EXPECT_EQ(colour->getKeys().getCount(), 1);

    // Both indices are read while the object is still in the cutscene, so the checks after the
    // removal need nothing from the removed object.
    const int32_t lightHandle = first->ResCutObjID;
    const int32_t colourHandle = colour->ResCutObjID;
    // The object stands at index 2 here, so the 0 is not its position; -1 reports an object that
    // is not in the list.
    EXPECT_EQ(Builder::removeAnimatedObject(cutscene, first), 0);
    EXPECT_EQ(Builder::removeAnimatedObject(cutscene, first), -1) << "not there any more";
    // Removal keeps the handle records in the table and marks them, which lets the reinsertion
    // below clear the marks again.
    EXPECT_TRUE(cutscene->getHandleInfo(lightHandle)->ToDestroy);
    EXPECT_TRUE(cutscene->getHandleInfo(colourHandle)->ToDestroy) << "the mark spreads to children";
    // One entry covers the whole object; its tracks are not queued separately.
    EXPECT_EQ(gcoGarbageManager::getInstance()->getQueuedCount(), 1);
    EXPECT_EQ(Builder::reinsertAnimatedObject(cutscene, first), first);
    EXPECT_FALSE(cutscene->getHandleInfo(lightHandle)->ToDestroy);
    EXPECT_FALSE(cutscene->getHandleInfo(colourHandle)->ToDestroy);
    EXPECT_EQ(gcoGarbageManager::getInstance()->getQueuedCount(), 0);
    // Index 2 is both its former place and the end of the list of three.
    EXPECT_EQ(cutscene->indexOfAnimatedObject(first), 2);

    Builder::removeTrack(cutscene, colour);
    EXPECT_EQ(first->indexOfTrack(colour), -1);
    EXPECT_EQ(Builder::reinsertTrack(cutscene, colour), colour);
    EXPECT_EQ(first->indexOfTrack(colour), 1);
    EXPECT_EQ(colour->getKeys().getCount(), 1) << "the same track with its key";

    // A removal the editor flushes is gone for good.
    Builder::removeTrack(cutscene, colour);
    // From here colour and its key no longer exist, so the last check reads the object and its
    // remaining camera track.
    gcoGarbageManager::getInstance()->flush();
    EXPECT_EQ(first->getTracks().getCount(), 1);
}
} // namespace
