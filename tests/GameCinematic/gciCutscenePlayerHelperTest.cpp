// The editor's work on a playing cutscene: the master and cameras made at
// once by the player, the sentence cutscene of a dialogue line, engine values
// read into keys, skip placements, and removals and renames that keep the
// player's bindings, cameras and created instances in step.
#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciCutsceneBuilderHelper.h"
#include "Game/GameCinematic/gciCutscenePlayerHelper.h"
#include "Game/GameCinematic/gciGAcCutCamera.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciGacCutMaster.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCinematic/gciKeyActCameraActive.h"
#include "Game/GameCinematic/gciKeyActPlaySentence.h"
#include "Game/GameCinematic/gciKeyActStartNode.h"
#include "Game/GameCinematic/gciKeyInterpBool.h"
#include "Game/GameCinematic/gciKeyInterpColor.h"
#include "Game/GameCinematic/gciKeyInterpEnum.h"
#include "Game/GameCinematic/gciKeyInterpFloat.h"
#include "Game/GameCinematic/gciKeyInterpFloat3.h"
#include "Game/GameCinematic/gciKeyInterpFloat4.h"
#include "Game/GameCinematic/gciKeyInterpInt.h"
#include "Game/GameCinematic/gciKeyInterpString.h"
#include "Game/GameCinematic/gciPlayerSpares.h"
#include "Game/GameCinematic/gciSkipInfo.h"
#include "Game/GameCinematic/gciTrackAction.h"
#include "Game/GameCinematic/gciTrackInterpolation.h"
#include "Game/GameCore/gcoGameActorManager.h"
#include "Game/GameCore/gcoRegisterClass.h"
#include "GameCinematic/CutscenePlayerFixture.h"
#include "GameCinematic/CutsceneTestKeys.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace
{
using namespace ZendelGame;
using PlayerHelper = gciCutscenePlayerHelper;
using Builder = gciCutsceneBuilderHelper;

// A key that moves its object by itself: the object needs a skip placement.
class PlayerHelperLockedKey : public ZendelTest::CutsceneTestKey
{
public:
    using CutsceneTestKey::CutsceneTestKey;
    // Answering true is what should earn the object holding this key a skip placement when
    // rebuildSkipInfos runs over the cutscene.
    bool isLocked() const override { return true; }
};

// Each test starts with a player that has already loaded a 5 s cutscene, so the edits below work
// on live bindings and not on a resource that is loaded later.
class CutscenePlayerHelperTest : public ZendelTest::CutscenePlayerTest
{
protected:
    void SetUp() override
    {
        // The base fixture has to run first, because the next two lines use the cutscene and the
        // player it provides.
        CutscenePlayerTest::SetUp();
        cutscene->GlobalEndTime = 5.0f;
        player->loadCutscene(cutscene, gciCutscenePlaySettings());
    }
    const gciHandleInfo* handleOf(const gciResCutObject* object) const
    {
        // An object's ResCutObjID is the index of its handle in the cutscene's handle table, the
        // same index that describeCutscene counts through. A null object gives a null handle.
        return object ? cutscene->getHandleInfo(object->ResCutObjID) : nullptr;
    }
    gciTrack* firstTrackOf(const gciAnimatedObj* object) const
    {
        // A null object or one without tracks gives null, so a test can assert on the result
        // before it reads keys.
        return object && !object->getTracks().isEmpty() ? object->getTracks()[0] : nullptr;
    }
};

TEST_F(CutscenePlayerHelperTest, SettingUpMakesTheMasterAndACameraAtOnceAndShowsThroughTheCamera)
{
    // The checks below rely on the order of creation: the master is object 0 and the camera is
    // object 1.
    PlayerHelper::setUpPlayer(player);
    ASSERT_EQ(cutscene->getAnimatedObjects().getCount(), 2);
    gciAnimatedObj* master = cutscene->getAnimatedObjects()[0];
    gciAnimatedObj* camera = cutscene->getAnimatedObjects()[1];
    ASSERT_NE(player->getMaster(), nullptr) << "made when the handles were bound";
    // The two are compared by address: the master's handle must lead to the very actor the player
    // calls its master, not to a second one like it.
    EXPECT_EQ(player->getGameObjectOfHandle(master->ResCutObjID), player->getMaster());
    ASSERT_EQ(player->getCameraCount(), 1);
    EXPECT_EQ(player->getActiveCamera(), 0) << "a story cutscene shows through its first camera";
    EXPECT_TRUE(PlayerHelper::isCameraObject(player, camera));
    EXPECT_FALSE(PlayerHelper::isCameraObject(player, master));

    PlayerHelper::addCameraToPlayer(player, false);
    // Starting from -1 shows that the call really writes the count. With no array to fill, it only
    // reports how many cameras there are, here 2.
    int32_t count = -1;
    PlayerHelper::getCameraNames(player, count, nullptr);
    ASSERT_EQ(count, 2);
    // Three slots for two cameras, filled beforehand with a marker, so that a slot the call leaves
    // alone can be told from one it writes.
    const char* names[3] = {"untouched", "untouched", "untouched"};
    count = 1; // fewer than there are
    // With an array, count goes in as the number of slots that may be filled. At 1, the first
    // camera's name lands in names[0] and names[1] must keep its marker, or the call would write
    // past a caller's array.
    PlayerHelper::getCameraNames(player, count, names);
    EXPECT_STREQ(names[0], handleOf(camera)->Str1.c_str());
    EXPECT_STREQ(names[1], "untouched");
    count = 3; // more than there are
    PlayerHelper::getCameraNames(player, count, names);
    // The second camera's name has to differ from the first, because cameras are looked up by
    // name. The third slot has no camera to name and keeps its marker.
    EXPECT_STRNE(names[1], names[0]);
    EXPECT_STREQ(names[2], "untouched");
}

TEST_F(CutscenePlayerHelperTest, ASentenceCutsceneSpansTheSentenceWithItsMarginsOnTheMaster)
{
    for (int32_t type : {0, 1, 2})
    {
        SCOPED_TRACE(type);
        // Tearing down and setting up by hand gives each type a fresh cutscene. Without it the
        // second pass would find the first one's objects and keep them, as the end of this loop
        // shows. The calls stay paired with the SetUp and TearDown that the test framework makes
        // around the test.
        TearDown();
        SetUp();
        ASSERT_TRUE(PlayerHelper::buildSentenceCutscene(player, 2.0f, type));
        // A sentence of 2.0 s with 0.15 s before and after it gives 2.3 s. The cutscene's end may
        // differ from that by up to one frame of 1/30 s, while the start node's duration further
        // down is compared with the full sum.
        EXPECT_NEAR(cutscene->GlobalEndTime, 2.3f, 1.0f / 30.0f) << "snapped to a frame";
        EXPECT_EQ(cutscene->CutsceneType, type);
        gciAnimatedObj* master = Builder::findCutMaster(cutscene);
        ASSERT_NE(master, nullptr);
        EXPECT_NE(player->getMaster(), nullptr);
        const gciTrack* track = firstTrackOf(master);
        ASSERT_NE(track, nullptr);
        ASSERT_EQ(track->getKeys().getCount(), 2) << "the camera key's kind is not in this layer";
        // The keys lie in order of time: the start node at 0 and the sentence at 0.15 s. The class
        // of each is checked by the cast, and the asserts stop the test before a null result is
        // read.
        const auto* start = gcoInstanceAs<gciKeyActStartNode>(track->getKeys()[0]);
        const auto* sentence = gcoInstanceAs<gciKeyActPlaySentence>(track->getKeys()[1]);
        ASSERT_NE(start, nullptr);
        ASSERT_NE(sentence, nullptr);
        EXPECT_FLOAT_EQ(start->Time, 0.0f);
        EXPECT_FLOAT_EQ(start->Duration, 2.0f + 0.15f + 0.15f);
        EXPECT_FLOAT_EQ(sentence->Time, 0.15f);
        EXPECT_FLOAT_EQ(sentence->Duration, 2.0f);

        // The same resource played again for the line keeps what it has.
        ASSERT_TRUE(PlayerHelper::buildSentenceCutscene(player, 4.0f, type));
        // The longer sentence of 4.0 s adds no second master and no further keys. The track
        // pointer from the first build is read again here, so the second build must also leave
        // that track in place.
        EXPECT_EQ(cutscene->getAnimatedObjects().getCount(), 1);
        EXPECT_EQ(track->getKeys().getCount(), 2);
    }
}

// What the cutscene holds, written out: each handle, each object's tracks
// and their keys with times and durations.
std::string describeCutscene(const gciCutscene& cutscene)
{
    // The text holds names, ids and values but no addresses, so two cutscenes built in different
    // memory compare equal. Floats are written with six decimals, 0.15 as 0.150000, and a smaller
    // difference would not show.
    std::string text = "end " + std::to_string(cutscene.GlobalEndTime) + " type " +
                       std::to_string(static_cast<int32_t>(cutscene.CutsceneType)) + "\n";
    for (int32_t i = 0; i < cutscene.getHandleCount(); ++i)
    {
        const gciHandleInfo* handle = cutscene.getHandleInfo(i);
        // The text of a handle's string can be null, and building a std::string from a null
        // pointer is undefined, so each one is tested first and written as "(none)".
        text += "handle " + std::to_string(handle->HandleType) + " " + std::to_string(handle->EngineResID) + " " +
                (handle->Str1.c_str() ? handle->Str1.c_str() : "(none)") + " " +
                (handle->Str2.c_str() ? handle->Str2.c_str() : "(none)") + " " +
                std::to_string(handle->CreateInstance) + "\n";
    }
    for (const gciAnimatedObj* object : cutscene.getAnimatedObjects())
    {
        text += "object " + std::to_string(object->ResCutObjID) + "\n";
        for (const gciTrack* track : object->getTracks())
        {
            text += std::string(" track ") + track->getClassName() + " " + std::to_string(track->ResCutObjID) + "\n";
            for (gciKey* key : track->getKeys())
            {
                // Only action keys have a duration. The others are written with -1, which no real
                // span would have.
                const auto* action = gcoInstanceAs<gciKeyAction>(key);
                text += std::string("  key ") + key->getClassName() + " " + std::to_string(key->Time) + " " +
                        std::to_string(action ? action->Duration : -1.0f) + "\n";
            }
        }
    }
    return text;
}

TEST_F(CutscenePlayerHelperTest, ASentenceCutsceneBuiltInKeptBlocksIsTheSameAndGivesThemBackWhenDestroyed)
{
    // The counter is read before and after the build, so the difference is what this build alone
    // allocated. It is the measure for the build from kept blocks below.
    uint64_t before = memory().allocationCount();
    ASSERT_TRUE(PlayerHelper::buildSentenceCutscene(player, 2.0f, 1));
    const uint64_t plainBlocks = memory().allocationCount() - before;
    // The description is taken now, because the teardown that follows ends the life of this
    // cutscene.
    const std::string plain = describeCutscene(*cutscene);
    TearDown();
    SetUp();

    gciPlayerSpares spares;
    ASSERT_TRUE(spares.reserve(16));
    // These nulls carry their pointer types through makeReady to the arguments of the track
    // constructors.
    gciAnimatedObj* const noObject = nullptr;
    gcoGameObjectDefinition* const noClass = nullptr;
    // The stock is 3 handles, 1 object, 1 interpolation track, 2 action tracks and 1 key of each
    // of two kinds: 9 blocks, within the 16 asked for above.
    ASSERT_TRUE(spares.makeReady<gciHandleInfo>(3, "tests", 1));
    ASSERT_TRUE(spares.makeReady<gciAnimatedObj>(1, "tests", 1));
    ASSERT_TRUE(spares.makeReady<gciTrackInterpolation>(1, "tests", 1, -1, noObject, noClass));
    ASSERT_TRUE(spares.makeReady<gciTrackAction>(2, "tests", 1, -1, noObject, noClass));
    ASSERT_TRUE(spares.makeReady<gciKeyActStartNode>(1, "tests", 1));
    ASSERT_TRUE(spares.makeReady<gciKeyActPlaySentence>(1, "tests", 1));
    // One room of 4 entries is enough for the track's list, which gets two keys.
    ASSERT_TRUE(spares.reserveListRooms(1, 4));
    ASSERT_TRUE(spares.reserveNameRooms(6, 128));
    // The stock is put into service after it has been filled and before the measured build, so
    // that the build can draw on it.
    spares.serveActors();
    // Kept to check at the end that every block taken has come back.
    const int32_t ready = spares.getCount();

    before = memory().allocationCount();
    ASSERT_TRUE(PlayerHelper::buildSentenceCutscene(player, 2.0f, 1));
    // The build only has to allocate less than the plain one. It is not required to allocate
    // nothing.
    EXPECT_LT(memory().allocationCount() - before, plainBlocks);
    EXPECT_EQ(describeCutscene(*cutscene), plain) << "built the same in kept blocks and room";
    // One key of each kind was made ready, so a count of 0 means that the build used the kept one.
    EXPECT_EQ(spares.countOf(&gciKeyActStartNode::s_classDefinition), 0);
    EXPECT_EQ(spares.countOf(&gciKeyActPlaySentence::s_classDefinition), 0);
    EXPECT_EQ(spares.countListRooms(), 0) << "the track's keys took the kept room";

    // Played again, the line keeps what it has; destroyed, its cutscene
    // gives the blocks and the room of its lists back.
    ASSERT_TRUE(PlayerHelper::buildSentenceCutscene(player, 4.0f, 1));
    EXPECT_EQ(describeCutscene(*cutscene), plain);
    // The cutscene is destroyed here by hand while the spares still exist, since they are local to
    // this test and must be there to take the blocks back. The pointer is cleared so that the
    // fixture is not left holding a destroyed object.
    cutscene->destroy(gcoGameObject::kDestroyFree);
    cutscene = nullptr;
    EXPECT_EQ(spares.getCount(), ready);
    EXPECT_EQ(spares.countListRooms(), 1);
}

TEST_F(CutscenePlayerHelperTest, CapturingReadsTheEngineValueIntoAKeyOfTheMatchingKind)
{
    ZendelHost::EngineObject& lamp = host.scene().createObject(*world, "Lamp");
    const Zendel::zdiEngineId id = lamp.getId();
    auto& parameters = host.parameters();
    // One engine parameter per case: declare gives it a value on the lamp, and check reads that
    // value from the captured key, cast to the key class expected for the parameter's kind.
    struct Case
    {
        const char* parameter;
        std::function<void()> declare;
        std::function<void(gciKey*)> check;
    };
    const Case cases[] = {
        {"Power", [&] { parameters.setFloat(id, "Power", 7.5f); },
         [](gciKey* key) { EXPECT_FLOAT_EQ(gcoInstanceAs<gciKeyInterpFloat>(key)->Value, 7.5f); }},
        {"Count", [&] { parameters.setInt(id, "Count", 12); },
         [](gciKey* key) { EXPECT_EQ(gcoInstanceAs<gciKeyInterpInt>(key)->Value, 12); }},
        {"Lit", [&] { parameters.setBool(id, "Lit", true); },
         [](gciKey* key) { EXPECT_TRUE(gcoInstanceAs<gciKeyInterpBool>(key)->Value); }},
        {"Label", [&] { parameters.setString(id, "Label", "warm", 4); },
         [](gciKey* key) { EXPECT_STREQ(gcoInstanceAs<gciKeyInterpString>(key)->Value.c_str(), "warm"); }},
        {"Mode", [&] { parameters.declareEnum(id, "Mode", 3); },
         [](gciKey* key) { EXPECT_EQ(gcoInstanceAs<gciKeyInterpEnum>(key)->Value, 3); }},
        {"Tint",
         [&] {
             // The three channels differ, so finding 30 at index 2 also shows that the order of
             // the channels was kept.
             parameters.declareColor(id, "Tint", {10.0f, 20.0f, 30.0f});
         },
         [](gciKey* key) { EXPECT_FLOAT_EQ(gcoInstanceAs<gciKeyInterpColor>(key)->Value[2], 30.0f); }},
        {"Offset",
         [&]
         {
             const float v[3] = {1.0f, 2.0f, 3.0f};
             parameters.setVec3(id, "Offset", v);
         },
         [](gciKey* key) { EXPECT_FLOAT_EQ(gcoInstanceAs<gciKeyInterpFloat3>(key)->Value.z, 3.0f); }},
    };
    // All the cases share this one object, and each adds a track of its own to it.
    gciAnimatedObj* object = Builder::addAnimatedObjectFor(cutscene, lamp.getWorld(), lamp.getHandle());
    ASSERT_NE(object, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.parameter);
        // The parameter must exist before the track is made for it, since the track's key class
        // has to fit the parameter's kind.
        c.declare();
        gciTrack* track = Builder::createPropertyTrack(cutscene, object, gciHandleInfo::ENGINE_OBJECT, lamp.getHandle(),
                                                       c.parameter, 0);
        ASSERT_NE(track, nullptr);
        // The track was added through the cutscene alone, without the player taking part, so the
        // player is refreshed before it is asked to read the engine value.
        PlayerHelper::refreshPlayer(player);
        gciKey* key = Builder::addKey(cutscene, track, nullptr, 1.0f);
        ASSERT_NE(key, nullptr);
        // A key made without naming a class takes the one its track holds, which is what lets the
        // check cast it to the expected kind.
        ASSERT_EQ(key->getClassDefinition(), track->getKeyClass());
        PlayerHelper::captureKeyValue(player, track, key);
        c.check(key);
    }
}

TEST_F(CutscenePlayerHelperTest, ACapturedPointOfATrackRelativeToTheMasterIsHeldFromTheMaster)
{
    PlayerHelper::setUpPlayer(player);
    ASSERT_NE(player->getMaster(), nullptr);
    // The master is moved away from the origin, since at the origin a relative point and a world
    // point would be the same.
    player->getMaster()->setPosition({100.0f, 0.0f, 0.0f});
    ZendelHost::EngineObject& lamp = host.scene().createObject(*world, "Lamp");
    const float place[3] = {130.0f, 5.0f, 0.0f};
    host.parameters().setVec3(lamp.getId(), "Target", place);
    gciAnimatedObj* object = Builder::addAnimatedObjectFor(cutscene, lamp.getWorld(), lamp.getHandle());
    ASSERT_NE(object, nullptr);
    // TRANSLATION is what makes this track relative to the master. The tracks of the test before
    // pass 0 here and take the engine value as it is.
    gciTrack* track = Builder::createPropertyTrack(cutscene, object, gciHandleInfo::ENGINE_OBJECT, lamp.getHandle(),
                                                   "Target", gciTrackInterpolation::TRANSLATION);
    ASSERT_NE(track, nullptr);
    PlayerHelper::refreshPlayer(player);
    auto* key = gcoInstanceAs<gciKeyInterpFloat3>(Builder::addKey(cutscene, track, nullptr, 0.5f));
    ASSERT_NE(key, nullptr);
    PlayerHelper::captureKeyValue(player, track, key);
    // The lamp's point at x 130 less the master's 100 gives 30, and y stays 5 because the master's
    // y is 0.
    EXPECT_FLOAT_EQ(key->Value.x, 30.0f);
    EXPECT_FLOAT_EQ(key->Value.y, 5.0f);

    // A track without a handle, or a key of another kind, takes nothing.
    gciTrack* loose = Builder::createKeyTrack(object, &gciKeyInterpFloat3::s_classDefinition, 0);
    // A fresh known value is set first: had the call captured anything, x would be 30 again and
    // not 1.
    key->Value = {1.0f, 1.0f, 1.0f};
    PlayerHelper::captureKeyValue(player, loose, key);
    EXPECT_FLOAT_EQ(key->Value.x, 1.0f);
}

TEST_F(CutscenePlayerHelperTest, OnlyObjectsMovedByTheirKeysRecordWhereTheyStand)
{
    ZendelHost::EngineObject& walker = host.scene().createObject(*world, "Walker");
    ZendelHost::EngineObject& crate = host.scene().createObject(*world, "Crate");
    const float place[3] = {40.0f, -8.0f, 2.0f};
    // Only the walker is given a place, with a different value on each axis, so that the recorded
    // position can be recognised as its own.
    walker.setPosition(place);
    gciAnimatedObj* moved = Builder::addAnimatedObjectFor(cutscene, walker.getWorld(), walker.getHandle());
    gciAnimatedObj* still = Builder::addAnimatedObjectFor(cutscene, crate.getWorld(), crate.getHandle());
    ASSERT_NE(moved, nullptr);
    ASSERT_NE(still, nullptr);
    gciTrack* track = Builder::createKeyTrack(moved, nullptr, 0);
    ASSERT_NE(track, nullptr);
    ASSERT_TRUE(track->addKey(CommonCore::create<PlayerHelperLockedKey>("tests", __LINE__, track, 1.0f, 1.0f)));
    still->setSkipInfo(static_cast<gciSkipInfo*>(gciSkipInfo::create())); // an old record
    // Both objects were added behind the player's back, so it has to take them in before it can
    // tell where they stand.
    PlayerHelper::refreshPlayer(player);

    PlayerHelper::rebuildSkipInfos(player);
    ASSERT_NE(moved->getSkipInfo(), nullptr);
    // The recorded numbers are the place given to the engine object above, not anything stored in
    // the key.
    EXPECT_FLOAT_EQ(moved->getSkipInfo()->Position.x, 40.0f);
    EXPECT_FLOAT_EQ(moved->getSkipInfo()->Position.y, -8.0f);
    EXPECT_EQ(still->getSkipInfo(), nullptr) << "nothing moves it: its old record goes";
}

TEST_F(CutscenePlayerHelperTest, RemovingTheActiveCameraLeavesNoCameraAndItsInstanceGoes)
{
    PlayerHelper::setUpPlayer(player);
    // Passing false leaves the first camera active, which the assert on index 0 below confirms
    // before that camera is removed.
    PlayerHelper::addCameraToPlayer(player, false);
    ASSERT_EQ(player->getCameraCount(), 2);
    ASSERT_EQ(player->getActiveCamera(), 0);
    gciAnimatedObj* first = player->getCameraEntry(0);
    gciAnimatedObj* second = player->getCameraEntry(1);
    // The names are copied into strings, because the removal takes away the handle and the
    // instance entry that hold the originals.
    const std::string firstName = handleOf(first)->Str1.c_str();
    const std::string instance = player->findInstanceName(firstName.c_str());
    // The instance must be in the world at this point, or finding nothing after the removal would
    // prove nothing.
    ASSERT_NE(host.scene().find(*world, instance), nullptr);
    const int32_t handles = cutscene->getHandleCount();

    PlayerHelper::removeAnimatedObjectFromPlayer(player, first);
    // An index of -1 means that no camera is active. The second camera is not chosen in its place,
    // although it moves down to entry 0.
    EXPECT_EQ(player->getActiveCamera(), -1);
    EXPECT_FALSE(player->areCamerasEnabled());
    ASSERT_EQ(player->getCameraCount(), 1);
    EXPECT_EQ(player->getCameraEntry(0), second);
    EXPECT_EQ(host.scene().find(*world, instance), nullptr) << "the created instance is despawned";
    EXPECT_EQ(player->findInstanceName(firstName.c_str()), nullptr);
    // The master and the second camera remain.
    EXPECT_EQ(cutscene->getAnimatedObjects().getCount(), 2);

    // The marked handles (the camera actor and its engine object) leave the
    // table and the player's bindings move down with the later handles.
    PlayerHelper::removeMarkedHandles(player);
    // The count was taken before the removal, which only marks the handles. They leave the table
    // in this separate call.
    EXPECT_EQ(cutscene->getHandleCount(), handles - 2);
    EXPECT_EQ(player->getBoundCount(), cutscene->getHandleCount());
    EXPECT_NE(player->getCamera(0), nullptr) << "the other camera stays bound";
    // Object ids are indices into the handle table, so ids and bindings must shift together for
    // this lookup still to reach the master.
    EXPECT_EQ(player->getGameObjectOfHandle(Builder::findCutMaster(cutscene)->ResCutObjID), player->getMaster());
}

TEST_F(CutscenePlayerHelperTest, RenamingACameraRenamesItsHandlesInstanceAndKeys)
{
    PlayerHelper::setUpPlayer(player);
    host.scene().createObject(*world, "Taken");
    gciAnimatedObj* camera = player->getCameraEntry(0);
    ASSERT_NE(camera, nullptr);
    // Copied, because the handle's own string changes with the rename and the old name is needed
    // to look for leftovers.
    const std::string oldName = handleOf(camera)->Str1.c_str();
    gciAnimatedObj* master = Builder::findCutMaster(cutscene);
    gciTrack* cuts = Builder::createKeyTrack(master, &gciKeyActCameraActive::s_classDefinition, 0);
    auto* cut = static_cast<gciKeyActCameraActive*>(Builder::addKey(cutscene, cuts, nullptr, 1.0f));
    ASSERT_NE(cut, nullptr);
    // A cut refers to its camera by name and not by handle, so a rename that missed this key would
    // leave it pointing at no camera.
    cut->CameraID = oldName.c_str();

    PlayerHelper::renameCameraObject(player, camera, "Taken");
    EXPECT_STREQ(handleOf(camera)->Str1.c_str(), oldName.c_str()) << "an object of the world has that name";
    // A null name is refused in the same way as a taken one, and the old name stays.
    PlayerHelper::renameCameraObject(player, camera, nullptr);
    EXPECT_STREQ(handleOf(camera)->Str1.c_str(), oldName.c_str());

    PlayerHelper::renameCameraObject(player, camera, "CloseUp");
    EXPECT_STREQ(handleOf(camera)->Str1.c_str(), "CloseUp");
    // The camera actor's EngineResID is the index of its engine object's handle. Both handles
    // carry the name and have to change together.
    EXPECT_STREQ(cutscene->getHandleInfo(handleOf(camera)->EngineResID)->Str1.c_str(), "CloseUp");
    EXPECT_EQ(player->findInstanceName(oldName.c_str()), nullptr);
    ASSERT_NE(player->findInstanceName("CloseUp"), nullptr);
    // The engine object bears the instance name, which is looked up by the cutscene's name for the
    // camera and need not be equal to it.
    EXPECT_STREQ(player->getCamera(0)->getName(), player->findInstanceName("CloseUp"));
    EXPECT_EQ(player->findCamera("CloseUp"), 0);
    EXPECT_STREQ(cut->CameraID.c_str(), "CloseUp");
}
} // namespace
