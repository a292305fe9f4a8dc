// The cutscene utility routines: the key class an engine parameter gets, the
// editor's key placement test, the tracks of a track definition, copying an
// animated object with its handles into another cutscene, the lookups and
// copy-outs the editor entries use, and the resources of a named cutscene.
#include "support/HostFixture.h"

#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCutHandleInfoHelper.h"
#include "Game/GameCinematic/gciCutMiscHelper.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCinematic/gciKeyActPlaySound.h"
#include "Game/GameCinematic/gciKeyInterpFloat.h"
#include "Game/GameCinematic/gciTrackAction.h"
#include "Game/GameCinematic/gciTrackInterpolation.h"
#include "Common/CommonCore/zdResourceHandler.h"
#include "Interfaces/zdiSCinTrackDefinition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;
using Misc = gciCutMiscHelper;

// Checks the cutscene utility routines on small scenes put together by hand. A test adds handles
// to a cutscene's table, hangs animated objects and tracks on them by index, calls the helper and
// compares what comes back. A second cutscene serves as the target of copies, and a small recorder
// keeps the resource names that a collecting call reports, in order. Two tests dispose of the main
// cutscene themselves and set its pointer to null, which the fixture's teardown relies on to avoid
// destroying it twice.
class MiscHelperNames final : public CommonCore::zdResourceHandler
{
public:
    void addResource(const char* name) override { names.push_back(name ? name : ""); }
    std::vector<std::string> names;
};

class gciCutMiscHelperTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        ZendelTest::HostTest::SetUp();
        world = &host.scene().createWorld("castle.zle");
        lamp = &host.scene().createObject(*world, "Lamp");
        cutscene = static_cast<gciCutscene*>(gciCutscene::create());
        // This is the upper end of the range in which keys may be placed; the placement test sets
        // the lower end itself.
        cutscene->GlobalEndTime = 10.0f;
        other = static_cast<gciCutscene*>(gciCutscene::create());
    }
    void TearDown() override
    {
        // Null here means that the test has already destroyed the cutscene.
        if (cutscene)
            cutscene->destroy(gcoGameObject::kDestroyFree);
        other->destroy(gcoGameObject::kDestroyFree);
        host.scene().destroyWorld(*world);
        ZendelTest::HostTest::TearDown();
    }
    // Adds a handle from plain values, with no engine lookup, and returns its index. Parents must
    // be added first because their index is passed in; -1 makes a root. The create flag matters to
    // the lookup by name, which finds only created game actors.
    int32_t addHandle(gciCutscene& into, int32_t type, int32_t parent, const char* name, const char* className = "",
                      bool create = false)
    {
        gciHandleInfo info;
        info.HandleType = type;
        info.EngineResID = parent;
        info.Str1 = name;
        info.Str2 = className;
        info.CreateInstance = create;
        return gciCutHandleInfoHelper::addHandleInfo(into, info);
    }
    // Creates an animated object for the given handle index, where -1 means no handle, and adds it
    // to the cutscene. Tests do not destroy the object themselves; teardown deals only with the
    // cutscenes.
    gciAnimatedObj* addObject(gciCutscene& into, int32_t handle)
    {
        auto* object = static_cast<gciAnimatedObj*>(gciAnimatedObj::create());
        object->ResCutObjID = handle;
        into.addAnimatedObject(object);
        return object;
    }
    // Creates a track of type T below the object and adds it there. The track has its own handle
    // index, separate from the object's, and the key class may be null.
    template <typename T> T* addTrack(gciAnimatedObj* object, int32_t handle, gcoGameObjectDefinition* keyClass)
    {
        T* track = CommonCore::create<T>("tests", 1, handle, object, keyClass);
        object->addTrack(track);
        return track;
    }

    ZendelHost::World* world = nullptr;
    ZendelHost::EngineObject* lamp = nullptr;
    gciCutscene* cutscene = nullptr;
    gciCutscene* other = nullptr;
};

TEST_F(gciCutMiscHelperTest, AParameterGetsTheKeyClassOfItsValueKind)
{
    // Engine and game parameters below are both set under this one id, so only the handle type
    // decides which store is searched.
    const Zendel::zdiEngineId id = lamp->getId();
    ZendelHost::ParameterService& engine = host.parameters();
    ASSERT_TRUE(engine.setString(id, "Label", "dawn", 4));
    ASSERT_TRUE(engine.setFloat(id, "Power", 1.0f));
    const float offset[3] = {1, 2, 3};
    ASSERT_TRUE(engine.setVec3(id, "Offset", offset));
    ASSERT_TRUE(engine.setBool(id, "Lit", true));
    ASSERT_TRUE(engine.declareColor(id, "Tint", {255, 0, 0}));
    ASSERT_TRUE(engine.declareEnum(id, "Mode", 2));
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    ASSERT_TRUE(engine.setMatrix(id, "Frame", identity));
    // Integers and four-float values are written by id over an existing one.
    ASSERT_TRUE(engine.setFloat(id, "Count", 0.0f));
    // The parameter is first made as a float and then overwritten with an integer, and the last
    // write decides its kind: Count is expected to get the integer key class, not the float one.
    ASSERT_TRUE(engine.setIntById(id, engine.findParameter(id, "Count"), 3));
    ASSERT_TRUE(engine.setFloat(id, "Plane", 0.0f));
    const float plane[4] = {0, 0, 1, 5};
    ASSERT_TRUE(engine.setVec4ById(id, engine.findParameter(id, "Plane"), plane));
    // Mood exists only in the game store and Power only in the engine store, which lets the table
    // show that a game handle does not fall back to engine parameters.
    ASSERT_TRUE(host.cutscenes().gameParameters().setFloat(id, "Mood", 0.5f));

    struct Case
    {
        int32_t handleType;
        const char* parameter;
        const char* keyClass; // null: no key class
    } cases[] = {
        {gciHandleInfo::ENGINE_PROPERTY, "Label", "KeyPropertyString"},
        {gciHandleInfo::ENGINE_PROPERTY, "Power", "KeyPropertyFloat"},
        {gciHandleInfo::ENGINE_PROPERTY, "Offset", "KeyPropertyFloat3"},
        {gciHandleInfo::ENGINE_PROPERTY, "Lit", "KeyPropertyBool"},
        {gciHandleInfo::ENGINE_PROPERTY, "Tint", "KeyPropertyColor"},
        {gciHandleInfo::ENGINE_PROPERTY, "Mode", "KeyPropertyEnum"},
        {gciHandleInfo::ENGINE_PROPERTY, "Count", "KeyPropertyInt"},
        {gciHandleInfo::ENGINE_PROPERTY, "Plane", "KeyPropertyFloat4"},
        {gciHandleInfo::ENGINE_PROPERTY, "Frame", nullptr},
        {gciHandleInfo::ENGINE_PROPERTY, "Missing", nullptr},
        // Game parameters live in the cutscene service's own store.
        {gciHandleInfo::GAME_PROPERTY, "Mood", "KeyPropertyFloat"},
        {gciHandleInfo::GAME_PROPERTY, "Power", nullptr},
        // Only parameter handles have a parameter service.
        {gciHandleInfo::ENGINE_OBJECT, "Power", nullptr},
    };
    // Definitions are compared by pointer, so the helper has to return the registered definition
    // itself. Rows with a null class name expect null: a matrix has no key class, and neither has
    // an unknown parameter or a handle that is not a parameter.
    for (const Case& c : cases)
    {
        const gcoGameObjectDefinition* found = Misc::keyClassForParameter(c.handleType, id, c.parameter);
        const gcoGameObjectDefinition* expected =
            c.keyClass ? gcoGameObjectDefinition::findByName(c.keyClass) : nullptr;
        EXPECT_EQ(found, expected) << c.parameter << " of handle type " << c.handleType;
    }
    // What the engine answers for the kinds the key classes read back.
    float tint[3] = {};
    EXPECT_TRUE(engine.getColorById(id, engine.findParameter(id, "Tint"), tint));
    // The colour was declared with 255 and is read back as 255.0, so the components are not scaled
    // down to the range 0 to 1.
    EXPECT_EQ(tint[0], 255.0f);
    int32_t mode = 0;
    EXPECT_TRUE(engine.getEnumById(id, engine.findParameter(id, "Mode"), &mode));
    EXPECT_EQ(mode, 2);
    EXPECT_FALSE(engine.getEnumById(id, engine.findParameter(id, "Count"), &mode)) << "an int is no enumerator";
    // Three bytes leave room for two characters and the terminator, so "dawn" comes back as "da",
    // and the call still reports success.
    char label[3] = {};
    EXPECT_TRUE(engine.getStringById(id, engine.findParameter(id, "Label"), label, sizeof(label)));
    EXPECT_STREQ(label, "da") << "cut to the buffer";
}

TEST_F(gciCutMiscHelperTest, KeysGoInsideTheRangeWhereTheTrackHasNone)
{
    gciAnimatedObj* object = addObject(*cutscene, -1);
    auto* track = addTrack<gciTrackAction>(object, -1, nullptr);
    // Together with the fixture's end time this makes the allowed range 1 to 10, both ends
    // included, so 0.5 and 10.01 fall just outside.
    cutscene->GlobalStartTime = 1.0f;
    EXPECT_TRUE(Misc::canAddKeyAt(cutscene, track, 10.0f)) << "the end itself";
    EXPECT_TRUE(Misc::canAddKeyAt(cutscene, track, 1.0f)) << "the start itself";
    EXPECT_FALSE(Misc::canAddKeyAt(cutscene, track, 0.5f));
    EXPECT_FALSE(Misc::canAddKeyAt(cutscene, track, 10.01f));
    auto* key = static_cast<gciKeyActPlaySound*>(gciKeyActPlaySound::create());
    key->Time = 10.0f;
    ASSERT_TRUE(track->addKey(key));
    // The same time was accepted before the key was added, so the refusal comes from the key
    // already there and not from the range.
    EXPECT_FALSE(Misc::canAddKeyAt(cutscene, track, 10.0f));
    // Without a cutscene there is no range to test against, and the answer is no.
    EXPECT_FALSE(Misc::canAddKeyAt(nullptr, track, 5.0f));

    CommonCore::zdVector<gciKey*> sorted;
    // The list is filled beforehand so that the next call can show whether it is cleared.
    ASSERT_TRUE(sorted.pushBack(key));
    // A null track counts as success and leaves the caller's list as it was, so callers must not
    // expect an empty list from it.
    EXPECT_TRUE(Misc::getSortedKeys(nullptr, sorted));
    EXPECT_EQ(sorted.getCount(), 1) << "no track: the list stays";
}

TEST_F(gciCutMiscHelperTest, TheEditorFindsTracksListsAndTheMasterAmongObjects)
{
    // The handles get the indices lamp 0, power 1, range 2, master's engine object 3 and master
    // actor 4.
    const int32_t lampHandle = addHandle(*cutscene, gciHandleInfo::ENGINE_OBJECT, -1, "Lamp");
    const int32_t power = addHandle(*cutscene, gciHandleInfo::ENGINE_PROPERTY, lampHandle, "Power");
    const int32_t range = addHandle(*cutscene, gciHandleInfo::ENGINE_PROPERTY, lampHandle, "Range");
    const int32_t masterEngine = addHandle(*cutscene, gciHandleInfo::ENGINE_OBJECT, -1, "Master_1", "", true);
    // The actor handle carries both the name used by the lookup and the class name that makes it a
    // cut master, with its engine object as parent.
    const int32_t master = addHandle(*cutscene, gciHandleInfo::GAME_ACTOR, masterEngine, "Master_1", "CutMaster", true);
    gciAnimatedObj* lampObject = addObject(*cutscene, lampHandle);
    gciAnimatedObj* masterObject = addObject(*cutscene, master);
    gcoGameObjectDefinition* floats = &gciKeyInterpFloat::s_classDefinition;
    gcoGameObjectDefinition* sounds = &gciKeyActPlaySound::s_classDefinition;
    gciTrack* powerTrack = addTrack<gciTrackInterpolation>(lampObject, power, floats);
    addTrack<gciTrackInterpolation>(lampObject, range, floats);
    gciTrack* sound1 = addTrack<gciTrackAction>(lampObject, -1, sounds);
    // A track without handle or key class sits between the two sound tracks, so a search by key
    // type has to skip it and carry on.
    addTrack<gciTrackAction>(lampObject, -1, nullptr);
    gciTrack* sound2 = addTrack<gciTrackAction>(lampObject, -1, sounds);

    // A definition selects tracks either by the parameter name in the track's handle or by the
    // name of its key class. Only one of the two is filled in here for each definition.
    Zendel::zdiSCinTrackDefinition byProperty;
    byProperty.propertyName = "Power";
    Zendel::zdiSCinTrackDefinition byKey;
    byKey.keyTypeName = "KeyActPlaySound";
    int32_t count = 0;
    // With a null array the call only writes the number of matches into count. Power matches one
    // track, as Range has the same key class but another name.
    Misc::findTracksOfDefinition(cutscene, lampObject, &byProperty, &count, nullptr);
    EXPECT_EQ(count, 1);
    Misc::findTracksOfDefinition(cutscene, lampObject, &byKey, &count, nullptr);
    EXPECT_EQ(count, 2);
    gcoGameObject* found[2] = {};
    // When an array is given, count is read as its capacity. One slot is offered for two matches,
    // so only the first sound track is written.
    count = 1;
    Misc::findTracksOfDefinition(cutscene, lampObject, &byKey, &count, found);
    EXPECT_EQ(found[0], sound1);
    EXPECT_EQ(found[1], nullptr) << "no more than asked for";
    count = 2;
    Misc::findTracksOfDefinition(cutscene, lampObject, &byKey, &count, found);
    // With room for both, the matches arrive in the order in which the tracks were added to the
    // object.
    EXPECT_EQ(found[1], sound2);
    // The array still holds the two sound tracks, so finding the power track in the first slot
    // shows that it was overwritten.
    Misc::findTracksOfDefinition(cutscene, lampObject, &byProperty, &count, found);
    EXPECT_EQ(found[0], powerTrack);

    // The copy-outs: a count first, then at most that many entries.
    count = 0;
    Misc::copyTracks(lampObject, &count, nullptr);
    EXPECT_EQ(count, 5);
    gcoGameObject* tracks[5] = {};
    // Two of five tracks are asked for, and the third slot has to stay null.
    count = 2;
    Misc::copyTracks(lampObject, &count, tracks);
    EXPECT_EQ(tracks[1], lampObject->getTracks()[1]);
    EXPECT_EQ(tracks[2], nullptr);
    // The lamp's object and the master's object make two.
    Misc::copyAnimatedObjects(cutscene, &count, nullptr);
    EXPECT_EQ(count, 2);
    gcoGameObject* keys[1] = {};
    Misc::copyKeys(powerTrack, &count, nullptr);
    EXPECT_EQ(count, 0);
    // The array has room for one key but the track has none, so the slot keeps its null.
    count = 1;
    Misc::copyKeys(powerTrack, &count, keys);
    EXPECT_EQ(keys[0], nullptr);

    // The question can be put for an animated object or for a track. Anything without a handle
    // counts as not being the master, and only the object on the CutMaster handle gives false.
    EXPECT_TRUE(Misc::isNotCutMaster(cutscene, lampObject));
    EXPECT_TRUE(Misc::isNotCutMaster(cutscene, sound1)) << "no handle";
    EXPECT_FALSE(Misc::isNotCutMaster(cutscene, masterObject));
    EXPECT_EQ(Misc::findAnimatedObjectByName(cutscene, "master_1"), masterObject) << "case ignored";
    // The lamp's handle has a matching name, but it is an engine object without the create flag,
    // so the name alone is not enough.
    EXPECT_EQ(Misc::findAnimatedObjectByName(cutscene, "Lamp"), nullptr) << "not a created game actor";
    EXPECT_EQ(Misc::findAnimatedObjectByName(nullptr, "Master_1"), nullptr);
}

TEST_F(gciCutMiscHelperTest, ACopiedObjectBringsItsHandlesIntoTheOtherCutscene)
{
    // This handle has no link to the lamp and must not travel with the copy; the final handle
    // count would show it.
    addHandle(*cutscene, gciHandleInfo::ENGINE_OBJECT, -1, "Unrelated");
    const int32_t lampHandle = addHandle(*cutscene, gciHandleInfo::ENGINE_OBJECT, -1, "Lamp");
    const int32_t power = addHandle(*cutscene, gciHandleInfo::ENGINE_PROPERTY, lampHandle, "Power");
    gciAnimatedObj* lampObject = addObject(*cutscene, lampHandle);
    gciTrack* track = addTrack<gciTrackInterpolation>(lampObject, power, &gciKeyInterpFloat::s_classDefinition);
    auto* key = static_cast<gciKeyInterpFloat*>(gciKeyInterpFloat::create());
    key->Time = 2.0f;
    key->Value = 4.0f;
    ASSERT_TRUE(track->addKey(key));
    // The other cutscene knows the lamp already, under another index.
    addHandle(*other, gciHandleInfo::ENGINE_OBJECT, -1, "Torch");
    // The target now holds Torch at 0 and Lamp at 1. The copy must find this lamp by comparing
    // handles and not add a second one.
    const int32_t otherLamp = addHandle(*other, gciHandleInfo::ENGINE_OBJECT, -1, "Lamp");

    gciAnimatedObj* copy = Misc::copyAnimatedObject(*cutscene, lampObject, *other);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, lampObject);
    // The copy already belongs to the target cutscene when the call returns, so the caller does
    // not add it again.
    EXPECT_EQ(copy->getCutscene(), other);
    EXPECT_EQ(copy->ResCutObjID, otherLamp) << "the equal handle is reused";
    ASSERT_EQ(copy->getTracks().getCount(), 1);
    const gciTrack* copiedTrack = copy->getTracks()[0];
    // The track's index is looked up in the target's table, since an index means nothing outside
    // the cutscene it belongs to.
    const gciHandleInfo* copiedPower = other->getHandleInfo(copiedTrack->ResCutObjID);
    ASSERT_NE(copiedPower, nullptr);
    EXPECT_STREQ(copiedPower->Str1.c_str(), "Power");
    EXPECT_EQ(copiedPower->EngineResID, otherLamp) << "below the copied parent";
    ASSERT_EQ(copiedTrack->getKeys().getCount(), 1);
    // Keys are copied along with their values, here the 4.0 set on the source key.
    EXPECT_EQ(static_cast<gciKeyInterpFloat*>(copiedTrack->getKeys()[0])->Value, 4.0f);
    // Torch, Lamp and the newly added Power make three; the lamp was reused and the unrelated
    // handle left behind.
    EXPECT_EQ(other->getHandleCount(), 3);

    // The source is unchanged, and the copy outlives it.
    EXPECT_EQ(lampObject->ResCutObjID, lampHandle);
    // Destroying the source first shows that the copied object stays in the target's list. The
    // pointer is then cleared so that teardown skips it.
    cutscene->destroy(gcoGameObject::kDestroyFree);
    cutscene = nullptr;
    EXPECT_EQ(other->getAnimatedObjects().getCount(), 1);
}

TEST_F(gciCutMiscHelperTest, ACopiedObjectWithoutHandleStillBringsItsTracksHandles)
{
    // Its track animates a parameter of a lamp; the copy's track must name
    // the lamp's parameter in the other cutscene, not whatever sits at the
    // source's index there.
    const int32_t lampHandle = addHandle(*cutscene, gciHandleInfo::ENGINE_OBJECT, -1, "Lamp");
    const int32_t power = addHandle(*cutscene, gciHandleInfo::ENGINE_PROPERTY, lampHandle, "Power");
    // The object has no handle of its own, so the track is the only thing that leads to the lamp's
    // parameter.
    gciAnimatedObj* loose = addObject(*cutscene, -1);
    addTrack<gciTrackInterpolation>(loose, power, &gciKeyInterpFloat::s_classDefinition);
    addHandle(*other, gciHandleInfo::ENGINE_OBJECT, -1, "Torch");
    // Two other handles fill the indices 0 and 1 in the target. Power has index 1 in the source,
    // so an index copied without change would name the rope.
    addHandle(*other, gciHandleInfo::ENGINE_OBJECT, -1, "Rope");

    gciAnimatedObj* copy = Misc::copyAnimatedObject(*cutscene, loose, *other);
    ASSERT_NE(copy, nullptr);
    // No handle stays no handle: -1 is kept and nothing is made up for the object.
    EXPECT_EQ(copy->ResCutObjID, -1);
    ASSERT_EQ(copy->getTracks().getCount(), 1);
    const gciHandleInfo* copiedPower = other->getHandleInfo(copy->getTracks()[0]->ResCutObjID);
    ASSERT_NE(copiedPower, nullptr);
    EXPECT_STREQ(copiedPower->Str1.c_str(), "Power");
    // The parameter's parent has to come along as well, or the copied handle would not say whose
    // Power it is.
    const gciHandleInfo* copiedLamp = other->getHandleInfo(copiedPower->EngineResID);
    ASSERT_NE(copiedLamp, nullptr);
    EXPECT_STREQ(copiedLamp->Str1.c_str(), "Lamp");
}

TEST_F(gciCutMiscHelperTest, ANamedCutsceneOfTheWorldGathersItsKeysResources)
{
    gciAnimatedObj* object = addObject(*cutscene, -1);
    auto* track = addTrack<gciTrackAction>(object, -1, nullptr);
    auto* key = static_cast<gciKeyActPlaySound*>(gciKeyActPlaySound::create());
    key->Time = 1.0f;
    // The bank name is the one resource this key reports, and so the only name expected from the
    // cutscene.
    key->Bank = "orc.pgz";
    ASSERT_TRUE(track->addKey(key));
    // The cutscene is now registered with the world under this name, and the collecting call below
    // finds it by world and name alone.
    host.scene().addCutscene(*world, "camp.pgz", cutscene);

    MiscHelperNames names;
    Misc::collectCutsceneResources(&names, lamp->getWorld(), "camp.pgz");
    EXPECT_EQ(names.names, std::vector<std::string>{"orc.pgz"});
    // The recorder only appends, so the earlier name has to go before the next call can be shown
    // to add nothing.
    names.names.clear();
    Misc::collectCutsceneResources(&names, lamp->getWorld(), "other.pgz");
    EXPECT_TRUE(names.names.empty());
    // The world gives its cutscenes back when it goes.
    for (gcoGameObject* given : host.scene().takeCutscenes(*world))
        given->destroy(gcoGameObject::kDestroyFree);
    // The loop has destroyed the cutscene after taking it back from the world, so teardown must
    // not do it again. Taking it back has to happen before teardown destroys the world.
    cutscene = nullptr;
}
} // namespace
