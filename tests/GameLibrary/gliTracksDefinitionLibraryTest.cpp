// The track-definition library: its declared types, and the two queries that
// list the definitions applying to an engine object or a game object (with
// their sub-objects) over a library compiled from a source and loaded by the
// module's loader, on objects of the stand-in host's scene.
#include "support/LibraryTest.h"

#include "Game/GameCinematic/gciCutHandleInfoHelper.h"
#include "Game/GameCinematic/gciGAcCutCamera.h"
#include "Game/GameCinematic/gciGacCutMaster.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameLibrary/gliTracksDefinitionAction.h"
#include "Game/GameLibrary/gliTracksDefinitionInterpolation.h"
#include "Game/GameLibrary/gliTracksDefinitionLibrary.h"
#include "Game/GameLibrary/gliTracksDefinitionProp.h"
#include "Interfaces/zdiSCinTrackDefinition.h"
#include "hostLibrarySource.h"

#include <string>
#include <vector>

namespace
{
using CommonCore::zdLibElementMetadata;
using namespace ZendelGame;
using Record = Zendel::zdiSCinTrackDefinition;

// The table pins what the rest of the program sees of each type. The tags of the three track kinds
// are the same words that kLibrary gives as "$type", so renaming a tag here means changing the
// library sources as well.
TEST(TracksDefinitionTypes, AreRegisteredWithTheirNamesTagsSizesAndParents)
{
    struct Row
    {
        zdLibElementMetadata* type;
        const char* name;
        const char* tag;
        // A changed field layout shows up here first. The three kinds derived from the 16-byte
        // track are 24, 24 and 20 bytes.
        uint32_t size;
        // Compared by address, so getParent() has to return the very object that
        // getStaticMetadata() returned for the track. It is null for the four types declared
        // without a parent.
        zdLibElementMetadata* parent;
    };
    zdLibElementMetadata* track = gliTracksDefinitionTrack::getStaticMetadata();
    const Row rows[] = {
        {gliTracksDefinitionLibrary::getStaticMetadata(), "gliTracksDefinitionLibrary", "gliTracksDefinitionLibrary",
         32, nullptr},
        {gliTracksDefinitionObj::getStaticMetadata(), "gliTracksDefinitionObj", "object", 36, nullptr},
        {gliSubObjectTracks::getStaticMetadata(), "gliSubObjectTracks", "subObjectTracks", 12, nullptr},
        {track, "gliTracksDefinitionTrack", "track", 16, nullptr},
        {gliTracksDefinitionProp::getStaticMetadata(), "gliTracksDefinitionProp", "trackInterpolationProp", 24, track},
        {gliTracksDefinitionAction::getStaticMetadata(), "gliTracksDefinitionAction", "trackAction", 24, track},
        {gliTracksDefinitionInterpolation::getStaticMetadata(), "gliTracksDefinitionInterpolation",
         "trackInterpolation", 20, track},
    };
    for (const Row& row : rows)
    {
        // The checks below do not stop the loop when they fail, so one run reports every wrong
        // row, and the trace says which type each failure belongs to.
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.type->getTypeName(), row.name);
        EXPECT_STREQ(row.type->getTag(), row.tag);
        EXPECT_EQ(row.type->getSize(), row.size);
        EXPECT_EQ(row.type->getParent(), row.parent);
        EXPECT_TRUE(row.type->isRegistered());
    }
}

// The keys under "objects" are class names, and each entry feeds a case below. Light has two
// tracks, one sub-object that exists and one that does not. LampComponent has a sub-object of its
// own. GameActor is reached through a derived class, while CutCamera must stay out of another
// class's list. NoSuchClass must not keep the library from loading. The expected counts of 5, 7
// and 1 depend on the number of tracks here, so adding one changes them.
const char* const kLibrary = R"({
  "library": "cutscene_tracks_definition.zli",
  "gliTracksDefinitionLibrary": { "objects": {
    "Light": {
      "tracks": [
        { "$type": "trackInterpolationProp", "name": "Colour", "propName": "LIGHT\\Color", "addByDefault": true },
        { "$type": "trackAction", "name": "Switch", "keyType": "KeyActEnableGameLvlObj" }
      ],
      "subObject": [ { "handType": "EngineComponent", "id": "Lamp" },
                     { "handType": "EngineComponent", "id": "Missing" } ]
    },
    "LampComponent": {
      "tracks": [
        { "$type": "trackInterpolationProp", "name": "Flicker", "propName": "LAMP\\Flicker",
          "relativeToMaster": "Scale" },
        { "$type": "trackInterpolation", "name": "Bloom", "keyType": "KeyBloom", "testOnly": true },
        { "$type": "trackAction", "name": "Cameras", "keyType": "KeyActCameraActive", "createSpecificTrack": true }
      ],
      "subObject": [ { "handType": "EngineProperty", "id": "LAMP\\Flicker" } ]
    },
    "GameActor": {
      "tracks": [ { "$type": "trackAction", "name": "Actor keys", "keyType": "KeyAction" } ],
      "subObject": [ { "handType": "GameProperty", "id": "Speed" } ]
    },
    "CutCamera": {
      "tracks": [ { "$type": "trackInterpolationProp", "name": "Camera only", "propName": "CAM\\Position" } ]
    },
    "NoSuchClass": {
      "tracks": [ { "$type": "trackAction", "name": "Never", "keyType": "KeyAction" } ]
    }
  } }
})";

// Each test starts with the library freshly loaded and a world holding a light with one attached
// lamp component. A test that needs a game actor creates it itself and stores it in actor, which
// hands the clean-up to TearDown.
class TracksDefinitionLibraryTest : public ZendelTest::LibraryTest
{
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        std::vector<uint8_t> file;
        ZendelHost::LibrarySource source;
        // The JSON is first compiled to a binary image, and the loader gets only that image, so
        // the definitions under test have passed through both steps. The compiler's own message is
        // printed if the source is refused.
        ASSERT_TRUE(source.compile(kLibrary, "tracks.json", file)) << source.error();
        ASSERT_TRUE(m_manager->loadLibraryImage(file.data(), uint32_t(file.size())));
        // The queries take no library argument, so loading must have set the current library
        // before any of them is called.
        ASSERT_NE(gliTracksDefinitionLibrary::getCurrent(), nullptr);
        world = &host.scene().createWorld("studio.zle");
        // The name and the class differ here because definitions are matched by class: "Light"
        // selects the entry in kLibrary, "Light01" plays no part.
        light = &host.scene().createObject(*world, "Light01");
        light->setEngineClass("Light");
        // For the lamp both count. The sub-object id "Lamp" finds it by name below the light, and
        // its class "LampComponent" then selects the tracks it adds.
        lamp = &host.scene().createObject(*world, "Lamp", light);
        lamp->setEngineClass("LampComponent");
        host.scene().makeComponent(*lamp);
        ASSERT_TRUE(light->attachComponent(lamp->getId()));
    }
    void TearDown() override
    {
        // Only some tests create an actor. It goes before the world, because it was created for an
        // engine object that lives there.
        if (actor)
        {
            actor->release(true);
            actor->destroy(gcoGameObject::kDestroyFree);
        }
        host.scene().destroyWorld(*world);
        LibraryTest::TearDown();
    }

    // Both passes of a query, as the editor and the cutscene builder run them.
    template <typename Query> std::vector<Record> list(Query query, gciBoundObject object)
    {
        // The queries add to the count they are given, so it has to start at 0. The first call
        // passes no array and only counts.
        uint32_t count = 0;
        query(object, nullptr, count);
        // On the second call count goes in as the room in the array, which is why the records are
        // sized from it exactly.
        std::vector<Record> records(count);
        // An empty vector may have a null data pointer, and a null array would turn the second
        // call into another counting pass.
        if (count)
            query(object, records.data(), count);
        return records;
    }
    static std::vector<Record> engineRecords(TracksDefinitionLibraryTest& test, gciBoundObject object)
    {
        return test.list(&gliTracksDefinitionLibrary::getTrackDefinitionsForEngineObject, object);
    }

    ZendelHost::World* world = nullptr;
    ZendelHost::EngineObject* light = nullptr;
    ZendelHost::EngineObject* lamp = nullptr;
    gcoGameActor* actor = nullptr;
};

TEST_F(TracksDefinitionLibraryTest, AnEngineObjectGetsItsOwnTracksThenThoseOfItsResolvedSubObjects)
{
    // The light's two tracks, then the lamp component's three (its own
    // sub-object is not followed, and the missing component gives nothing).
    const std::vector<Record> records = engineRecords(*this, light->getHandle());
    // This has to stop the test on failure, because the loop below indexes five records.
    ASSERT_EQ(records.size(), 5u);
    struct Row
    {
        const char* name;
        const char* keyType;
        // A track carries either a property name or a key type. The two trackInterpolationProp
        // rows have a null keyType, the other three a null propName.
        const char* propName;
        // The last flag is true for "Cameras", whose definition sets createSpecificTrack, but also
        // for "Bloom", a trackInterpolation that does not set it. "Switch", a plain trackAction,
        // leaves it false.
        bool addByDefault, testOnly, specific;
        // The "relativeToMaster" value "Scale" arrives as 3, and 0 means that none was given.
        // subType is 2 for tracks found through a component, the same kind that resolveSubHandle
        // returns for one, and 0 for the object's own tracks.
        int32_t relative, subType;
        const char* subId;
    };
    const Row rows[] = {
        {"Colour", nullptr, "LIGHT\\Color", true, false, false, 0, 0, nullptr},
        {"Switch", "KeyActEnableGameLvlObj", nullptr, false, false, false, 0, 0, nullptr},
        {"Flicker", nullptr, "LAMP\\Flicker", false, false, false, 3, 2, "Lamp"},
        {"Bloom", "KeyBloom", nullptr, false, true, true, 0, 2, "Lamp"},
        {"Cameras", "KeyActCameraActive", nullptr, false, false, true, 0, 2, "Lamp"},
    };
    // Two texts are equal by content and two nulls are equal, but a null and a text differ.
    // Building a std::string from a null pointer would be undefined, hence the check first.
    auto same = [](const char* a, const char* b) { return a && b ? std::string(a) == b : a == b; };
    for (size_t i = 0; i < 5; ++i)
    {
        SCOPED_TRACE(rows[i].name);
        const Record& r = records[i];
        EXPECT_TRUE(same(r.trackName, rows[i].name));
        EXPECT_TRUE(same(r.keyTypeName, rows[i].keyType));
        EXPECT_TRUE(same(r.propertyName, rows[i].propName));
        EXPECT_EQ(r.addByDefault, rows[i].addByDefault);
        EXPECT_EQ(r.testOnly, rows[i].testOnly);
        EXPECT_EQ(r.specific, rows[i].specific);
        EXPECT_EQ(r.relativeTransform, rows[i].relative);
        EXPECT_EQ(r.subObjectType, rows[i].subType);
        EXPECT_TRUE(same(r.subObjectId, rows[i].subId));
    }
}

TEST_F(TracksDefinitionLibraryTest, CountsAddUpAndAShortArrayIsNeverOverrun)
{
    // Starting from 2 rather than 0 tells adding from overwriting: the light's five records must
    // give 2 + 5 = 7.
    uint32_t count = 2;
    gliTracksDefinitionLibrary::getTrackDefinitionsForEngineObject(light->getHandle(), nullptr, count);
    EXPECT_EQ(count, 7u); // added to what the caller had

    // An array of two takes the first two records and nothing beyond.
    Record records[3];
    // The third record lies beyond the room announced to the query, and its name shows whether
    // anything was written there.
    records[2].trackName = "untouched";
    // The counting pass left 7 in count. Passed on unchanged, it would announce room for seven
    // records in an array of three.
    count = 2;
    gliTracksDefinitionLibrary::getTrackDefinitionsForEngineObject(light->getHandle(), records, count);
    EXPECT_STREQ(records[1].trackName, "Switch");
    EXPECT_STREQ(records[2].trackName, "untouched");

    // No object, or an object no definition matches: nothing.
    count = 0;
    gliTracksDefinitionLibrary::getTrackDefinitionsForEngineObject(0, nullptr, count);
    EXPECT_EQ(count, 0u);
    // "Mesh" is not a key in kLibrary. The count is still 0 from the call before, so it must stay
    // there.
    ZendelHost::EngineObject& rock = host.scene().createObject(*world, "Rock");
    rock.setEngineClass("Mesh");
    gliTracksDefinitionLibrary::getTrackDefinitionsForEngineObject(rock.getHandle(), nullptr, count);
    EXPECT_EQ(count, 0u);
}

TEST_F(TracksDefinitionLibraryTest, AGameActorOfADerivedClassGetsItsBaseClassDefinitionsAndGameProperties)
{
    ZendelHost::EngineObject& engine = host.scene().createObject(*world, "Master");
    // The library has no entry for the cut master's own class, so the one record expected below
    // can only come from the "GameActor" entry.
    actor = gcoInstanceAs<gcoGameActor>(gciGacCutMaster::createWithArg(engine.getHandle()));
    ASSERT_NE(actor, nullptr);
    // Without the game parameter, the sub-object does not resolve.
    std::vector<Record> records =
        list(&gliTracksDefinitionLibrary::getTrackDefinitionsForGameObject, reinterpret_cast<gciBoundObject>(actor));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_STREQ(records[0].trackName, "Actor keys");
    EXPECT_FALSE(records[0].specific);

    // A game parameter "Speed" that itself is a game object's: its kind
    // matches no definition, so the count stays; the property resolves.
    host.cutscenes().gameParameters().setFloat(engine.getId(), "Speed", 2.0f);
    // The parameter was set under the engine object's id, yet it is asked of the actor created for
    // that object, so the lookup has to go from the actor to its engine object.
    gciBoundObject speed = 0;
    int32_t kind = 0;
    EXPECT_TRUE(gciCutHandleInfoHelper::resolveSubHandle(gciHandleInfo::GAME_PROPERTY, "Speed",
                                                         reinterpret_cast<gciBoundObject>(actor),
                                                         gciHandleInfo::GAME_ACTOR, speed, kind));
    EXPECT_EQ(kind, gciHandleInfo::GAME_PROPERTY);
    EXPECT_GT(speed, 0u);
    // An engine parameter is not reached from a game actor.
    gciBoundObject untouched = 77;
    EXPECT_FALSE(gciCutHandleInfoHelper::resolveSubHandle(gciHandleInfo::ENGINE_PROPERTY, "Speed",
                                                          reinterpret_cast<gciBoundObject>(actor),
                                                          gciHandleInfo::GAME_ACTOR, untouched, kind));
    // A failed resolve must leave the result argument alone. The starting value of 77 would reveal
    // a written 0 as well as a written handle.
    EXPECT_EQ(untouched, 77u);
    // The camera's own definition is not the master's.
    for (const Record& record :
         list(&gliTracksDefinitionLibrary::getTrackDefinitionsForGameObject, reinterpret_cast<gciBoundObject>(actor)))
        EXPECT_STRNE(record.trackName, "Camera only");
}

TEST_F(TracksDefinitionLibraryTest, SubHandlesResolveOneStepByTypeAndKind)
{
    // The property holds the name of another object, so it can be resolved in two ways: as the
    // property itself, or as the object it names, which is the lamp.
    host.parameters().setString(light->getId(), "LIGHT\\Target", "Lamp", 4);
    ZendelHost::EngineObject& engine = host.scene().createObject(*world, "Camera");
    // This actor belongs to the engine object "Camera". The light has none, which gives the
    // GAME_ACTOR rows one success and one failure.
    actor = gcoInstanceAs<gcoGameActor>(gciGAcCutCamera::createWithArg(engine.getHandle()));
    ASSERT_NE(actor, nullptr);
    struct Row
    {
        int32_t type;
        const char* name;
        gciBoundObject object;
        // The kind of the object the step starts from. The two "Lamp" rows share type, name and
        // handle and differ only in this: kind 1 resolves, kind 5 does not.
        int32_t kind;
        bool resolves;
        gciBoundObject expected; // 0: any non-zero value
        int32_t resultKind;
    };
    const gciBoundObject lightHandle = light->getHandle();
    // Each successful type yields its own kind: 1 for an object, 2 for a component, 3 for a
    // property, 4 for the object a property names and 5 for a game actor. Unknown names, the
    // unknown type 42 and a zero handle, even with SELF, must fail.
    const Row rows[] = {
        {gciHandleInfo::SELF, nullptr, lightHandle, 1, true, lightHandle, 1},
        {gciHandleInfo::ENGINE_OBJECT, "Camera", lightHandle, 1, true, engine.getHandle(), 1},
        {gciHandleInfo::ENGINE_OBJECT, "Nobody", lightHandle, 1, false, 0, 0},
        {gciHandleInfo::ENGINE_COMPONENT, "Lamp", lightHandle, 1, true, lamp->getHandle(), 2},
        {gciHandleInfo::ENGINE_COMPONENT, "Lamp", lightHandle, 5, false, 0, 0},
        {gciHandleInfo::ENGINE_PROPERTY, "LIGHT\\Target", lightHandle, 1, true, 1, 3},
        {gciHandleInfo::ENGINE_PROPERTY_OBJ, "LIGHT\\Target", lightHandle, 1, true, lamp->getHandle(), 4},
        {gciHandleInfo::GAME_ACTOR, nullptr, engine.getHandle(), 1, true, reinterpret_cast<gciBoundObject>(actor), 5},
        {gciHandleInfo::GAME_ACTOR, nullptr, lightHandle, 1, false, 0, 0},
        {42, "x", lightHandle, 1, false, 0, 0},
        {gciHandleInfo::SELF, nullptr, 0, 1, false, 0, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.type) + " " + (row.name ? row.name : "-"));
        gciBoundObject result = 0;
        int32_t kind = 0;
        EXPECT_EQ(gciCutHandleInfoHelper::resolveSubHandle(row.type, row.name, row.object, row.kind, result, kind),
                  row.resolves);
        // The zeros that failing rows give for the expected value and kind are only fillers, so
        // they are not compared.
        if (!row.resolves)
            continue;
        EXPECT_EQ(result, row.expected);
        EXPECT_EQ(kind, row.resultKind);
    }
}
} // namespace
